/*
 * Draws the size curve and turns presses into reports, while the owner changes the points and
 * calls show_points again. top_factor sets the vertical scale that place_of and point_at share, so
 * drawing, hit testing and dragging agree. A press on a point reports it as selected and starts a
 * move; dragged_marks then calls move_to for each motion it accepts, and move_to reports the point
 * under the pointer. A press elsewhere on a curve only asks for a new point.
 */
#include "inspector/curve_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <utility>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "runtime/emitter_writer.h"

namespace brismere {

namespace {

int dot_radius(const wxWindow& plot) { return plot.FromDIP(4); }

}  // namespace

// The base is built first and copies its three handlers, before the whole set is moved into
// handlers_.
curve_plot::curve_plot(wxWindow* parent, plot_handlers handlers)
    : dragged_marks(parent, {handlers.begin_move, handlers.end_move, handlers.remove}),
      handlers_(std::move(handlers)) {
  SetMinSize(FromDIP(wxSize(120, 80)));
  Bind(wxEVT_PAINT, &curve_plot::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &curve_plot::OnLeftDown, this);
  // The toolkit makes a quick second press a double click only.
  Bind(wxEVT_LEFT_DCLICK, &curve_plot::OnLeftDown, this);
}

void curve_plot::show_points(std::vector<size_point> points, int selected,
                             const wxString& absent_text) {
  points_ = std::move(points);
  // -1 means no selection, and an empty curve gives the range -1 to -1, so it can have none.
  select(std::clamp(selected, -1, int(points_.size()) - 1));
  absent_text_ = absent_text;
  Refresh();
}

float curve_plot::top_factor() const {
  if (moving()) return drag_top_;
  // Starting from 1 keeps the start-size line inside the plot, and the quarter added leaves room
  // to drag upwards: a highest factor of 2 gives 2.5.
  float highest = 1;
  for (const size_point& point : points_) {
    if (std::isfinite(point.factor)) highest = std::max(highest, point.factor);
  }
  return std::min(highest * 1.25f, 1e6f);
}

wxRect curve_plot::plot_area() const {
  // The margin keeps dots at the edges from being cut off.
  return GetClientRect().Deflate(dot_radius(*this) + 1);
}

wxPoint curve_plot::place_of(const size_point& point) const {
  const wxRect area = plot_area();
  const float top = top_factor();
  const float up = std::clamp(point.factor / top, 0.0f, 1.0f);
  // With area.x 5 and width 101, key 0.5 lands at 5 + 50 = 55.
  return wxPoint(area.x + int(std::lround(std::clamp(point.key, 0.0f, 1.0f) * (area.width - 1))),
                 area.GetBottom() - int(std::lround(up * (area.height - 1))));
}

size_point curve_plot::point_at(const wxPoint& place) const {
  const wxRect area = plot_area();
  const float key = float(place.x - area.x) / float(std::max(1, area.width - 1));
  const float up = float(area.GetBottom() - place.y) / float(std::max(1, area.height - 1));
  // Only the lower end of the factor is limited, so dragging above the plot gives a factor beyond
  // top_factor.
  return {as_written(std::clamp(key, 0.0f, 1.0f)), as_written(std::max(0.0f, up * top_factor()))};
}

int curve_plot::point_under(const wxPoint& place) const {
  const int reach = dot_radius(*this) + FromDIP(2);
  // Searched from the last, since later dots are drawn over earlier ones.
  for (int i = int(points_.size()) - 1; i >= 0; --i) {
    const wxPoint at = place_of(points_[std::size_t(i)]);
    if (std::abs(at.x - place.x) <= reach && std::abs(at.y - place.y) <= reach) return i;
  }
  return -1;
}

void curve_plot::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
  const wxRect area = plot_area();
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT), 1, wxPENSTYLE_DOT));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(area);
  if (points_.empty()) {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    dc.DrawLabel(absent_text_, area, wxALIGN_CENTRE);
    return;
  }
  // Factor 1, the start size, as a guide.
  const int one = place_of({0, 1}).y;
  dc.DrawLine(area.x, one, area.GetRight(), one);
  dc.SetPen(wxPen(ink, FromDIP(2)));
  // Held flat before the first point and after the last.
  wxPoint previous(area.x, place_of(points_.front()).y);
  for (const size_point& point : points_) {
    const wxPoint at = place_of(point);
    dc.DrawLine(previous, at);
    previous = at;
  }
  dc.DrawLine(previous, wxPoint(area.GetRight(), previous.y));
  const int radius = dot_radius(*this);
  for (int i = 0; i < int(points_.size()); ++i) {
    const bool chosen = i == selected();
    dc.SetPen(wxPen(ink, 1));
    dc.SetBrush(chosen ? wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT))
                       : wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawCircle(place_of(points_[std::size_t(i)]), chosen ? radius : radius - 1);
  }
  if (HasFocus()) {
    dc.SetPen(wxPen(ink, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(GetClientRect());
  }
}

void curve_plot::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  if (points_.empty()) return;
  const int under = point_under(event.GetPosition());
  if (under < 0) {
    if (handlers_.add) handlers_.add(point_at(event.GetPosition()));
    return;
  }
  select(under);
  Refresh();
  if (handlers_.select) handlers_.select(under);
  // Taken before begin_move: once moving() holds, top_factor returns this value instead of
  // measuring the points.
  drag_top_ = top_factor();
  begin_move(event.GetPosition());
}

void curve_plot::move_to(const wxPoint& place) {
  if (handlers_.move) handlers_.move(point_at(place));
}

}  // namespace brismere
