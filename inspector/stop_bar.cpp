/*
 * Draws a gradient's stops as markers and turns presses on them into calls of the owner's
 * handlers. column_of and key_at convert between keys and pixels with the same inset and span, so
 * painting, hit testing and dragging agree. A press selects a stop and starts a move in the base
 * class, whose places come back through move_to. Moving reports a key without touching stops_: the
 * marker changes place once the owner answers with show_stops.
 */
#include "inspector/stop_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace brismere {

namespace {

// Half a marker's width: what a press may miss a stop by and still take it.
int marker_half_width(const wxWindow& bar) { return bar.FromDIP(5); }

}  // namespace

int stop_bar::inset() const { return marker_half_width(*this); }

// The base is initialised before the members, so it copies its three handlers before the whole set
// is moved into handlers_.
stop_bar::stop_bar(wxWindow* parent, stop_handlers handlers)
    : dragged_marks(parent, {handlers.begin_move, handlers.end_move, handlers.remove}),
      handlers_(std::move(handlers)) {
  SetMinSize(wxSize(FromDIP(60), FromDIP(14)));
  Bind(wxEVT_PAINT, &stop_bar::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &stop_bar::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &stop_bar::OnDoubleClick, this);
}

void stop_bar::show_stops(std::vector<stop> stops, int selected) {
  stops_ = std::move(stops);
  // -1 selects nothing, and is what any index becomes when the list is empty.
  select(std::clamp(selected, -1, int(stops_.size()) - 1));
  Refresh();
}

float stop_bar::key_at(int x) const {
  const int inset = marker_half_width(*this);
  // At least 1, so that a very narrow bar does not divide by zero. With a width of 111 and an
  // inset of 5 the span is 100: column 55 gives key 0.5, and column 2 is clamped to 0.
  const int span = std::max(1, GetClientSize().x - 1 - 2 * inset);
  return std::clamp(float(x - inset) / float(span), 0.0f, 1.0f);
}

int stop_bar::column_of(float key) const {
  const int inset = marker_half_width(*this);
  const int span = std::max(1, GetClientSize().x - 1 - 2 * inset);
  return inset + int(std::lround(std::clamp(key, 0.0f, 1.0f) * float(span)));
}

int stop_bar::stop_under(int x) const {
  int found = -1;
  int nearest = marker_half_width(*this) + 1;
  // The last of stops at one place is the one on top.
  for (int i = 0; i < int(stops_.size()); ++i) {
    const int distance = std::abs(column_of(stops_[i].key) - x);
    // An equal distance goes to the later stop: with stops at columns 50 and 54 in that order, a
    // press at 52 takes the second.
    if (distance <= nearest) {
      nearest = distance;
      found = i;
    }
  }
  return found;
}

void stop_bar::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  const int half = marker_half_width(*this);
  const int height = GetClientSize().y;
  const wxColour outline = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  for (int i = 0; i < int(stops_.size()); ++i) {
    const bool chosen = i == selected();
    const int x = column_of(stops_[i].key);
    const int reach = chosen ? half : half - FromDIP(1);
    const wxPoint marker[] = {{x, 0}, {x + reach, height / 2}, {x + reach, height - 1},
                              {x - reach, height - 1}, {x - reach, height / 2}};
    dc.SetPen(wxPen(outline, chosen ? FromDIP(2) : 1));
    dc.SetBrush(wxBrush(stops_[i].colour));
    dc.DrawPolygon(5, marker);
  }
  if (HasFocus() && selected() >= 0) {
    dc.SetPen(wxPen(outline, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(GetClientRect());
  }
}

void stop_bar::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  const int under = stop_under(event.GetX());
  if (under < 0) return;
  select(under);
  Refresh();
  // The owner hears of the selection before the move begins, so that it can apply the keys that
  // follow to this stop.
  if (handlers_.select) handlers_.select(under);
  begin_move(event.GetPosition());
}

void stop_bar::move_to(const wxPoint& place) {
  if (handlers_.move) handlers_.move(key_at(place.x));
}

void stop_bar::OnDoubleClick(wxMouseEvent& event) {
  const int under = stop_under(event.GetX());
  if (under < 0) return;
  // recolour carries no index, so the stop has to be selected and reported first.
  select(under);
  if (handlers_.select) handlers_.select(under);
  if (handlers_.recolour) handlers_.recolour();
}

}  // namespace brismere
