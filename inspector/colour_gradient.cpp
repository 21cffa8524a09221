/*
 * Edits the colour points of the session's emitter through a strip, a row of stops and two number
 * fields. Each change follows one path: copy the points from the session, alter the copy, and hand
 * it with the point to keep selected to edit_points, which stores a new map and shows the result.
 * selected_ indexes the map's points in their stored order and is shared by the stops and the
 * fields, so edit_points works it out again after each change. The map must hold at least one
 * point, which remove_selected preserves.
 */
#include "inspector/colour_gradient.h"

#include <algorithm>
#include <cmath>

#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/color_map_strip.h"
#include "dialogs/field_text.h"
#include "document/edit_session.h"
#include "engine/standard_emitter.h"
#include "inspector/point_field.h"
#include "inspector/stop_bar.h"
#include "runtime/emitter_writer.h"
#include "runtime/numeric_entry.h"

namespace brismere {

namespace {

// Drops alpha and rounds each component. The clamp comes before the cast because 300 would
// otherwise wrap to 44.
wxColour opaque(const color4& colour) {
  const auto component = [](float c) {
    return static_cast<unsigned char>(std::clamp(std::lround(c), 0L, 255L));
  };
  return wxColour(component(colour.r), component(colour.g), component(colour.b));
}

// The point of `points` that is `kept` after the map has sorted and clamped
// them: the same colour at the nearest key.
int index_of(const std::vector<color_point>& points, const color_point& kept) {
  int found = 0;
  // Keys lie from 0 to 1, so 2 is farther than a match can be. With <=, the last of several equal
  // points wins; if no colour matches, index 0 is returned. For a red point kept at 0.5 among red
  // 0.2, blue 0.5 and red 0.5, the result is 2.
  float nearest = 2;
  for (int i = 0; i < int(points.size()); ++i) {
    const color4& c = points[i].color;
    const bool same_colour = c.r == kept.color.r && c.g == kept.color.g &&
                             c.b == kept.color.b && c.a == kept.color.a;
    const float distance = std::abs(points[i].key - kept.key);
    if (same_colour && distance <= nearest) {
      nearest = distance;
      found = i;
    }
  }
  return found;
}

}  // namespace

// The initialisers read context_, as the context parameter has already been moved from. The strip
// gets the address of the session emitter's map, so that map must stay in place while the strip
// uses it.
colour_gradient::colour_gradient(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                                 field_context context)
    : context_(std::move(context)),
      strip_(new color_map_strip(parent, &context_.session.emitter().color_fun)),
      stops_(new stop_bar(parent, {[this](int index) {
                                     selected_ = index;
                                     show_selected();
                                   },
                                   [this] { context_.session.begin_gesture(); },
                                   [this](float key) { move_selected_to(key); },
                                   [this] { context_.session.end_gesture(); },
                                   [this] { choose_colour(); }, [this] { remove_selected(); }})),
      key_(nullptr),
      alpha_(nullptr) {
  const wxString hint = wxString::FromUTF8(row.hint);
  strip_->SetToolTip(hint + "\nClick to add a point with the colour there.");
  stops_->SetToolTip(hint +
                     "\nDrag a stop to move it, double-click it to choose its colour, Delete "
                     "removes the selected one.");
  strip_->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
    const int width = strip_->GetClientSize().x;
    // Dividing by width - 1 lets the last column reach key 1: at width 101, x 50 gives 0.5. A
    // strip one pixel wide or less gives 0 and avoids dividing by zero.
    add_point_at(width > 1 ? std::clamp(float(event.GetX()) / float(width - 1), 0.0f, 1.0f) : 0);
  });
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  key_ = add_point_field(parent, *line, "Key",
                         "The selected stop's place on the particle's life: 0 birth, 1 end");
  alpha_ = add_point_field(parent, *line, "Alpha",
                           "The selected stop's opacity: 0 transparent to 255 opaque");
  key_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { commit_key(); });
  alpha_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { commit_alpha(); });

  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(row.label));
  label->SetToolTip(hint);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // The stops sit under the strip, inset as far as the strip is by their
  // half width, so that a stop's tip points at its column.
  column->Add(strip_, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, stops_->inset()));
  column->Add(stops_, wxSizerFlags().Expand());
  column->Add(line, wxSizerFlags().Border(wxTOP, parent->FromDIP(4)));
  rows.Add(label, wxSizerFlags().Top());
  rows.Add(column, wxSizerFlags().Expand());
  rows.AddSpacer(0);
  // Comes last because show fills key_ and alpha_, which are null until the fields are added
  // above.
  show(context_.session.emitter());
}

std::vector<color_point> colour_gradient::points() const {
  return context_.session.emitter().color_fun.copy_points();
}

void colour_gradient::show(const emitter_settings& settings) {
  const std::vector<color_point>& points = settings.color_fun.points();
  std::vector<stop_bar::stop> stops;
  for (const color_point& point : points) stops.push_back({point.key, opaque(point.color)});
  // The new settings may hold fewer points than before, so the selection is pulled back into
  // range.
  selected_ = std::clamp(selected_, 0, int(points.size()) - 1);
  stops_->show_stops(std::move(stops), selected_);
  strip_->Refresh();
  show_selected();
}

void colour_gradient::show_selected() {
  const std::vector<color_point> all = points();
  const color_point& point = all[std::size_t(selected_)];
  show_point_number(*key_, point_number_text(point.key));
  show_point_number(*alpha_, whole_number_text(truncated_to_int(point.color.a)));
}

void colour_gradient::edit_points(const char* name, std::vector<color_point> points,
                                  const color_point& kept) {
  // Building the map first gives the sorted, clamped points that index_of searches. The selection
  // is set before the edit, so a show made during it already marks the right stop.
  const color_map edited(std::move(points));
  selected_ = index_of(edited.points(), kept);
  context_.session.edit(name, [&edited](standard_emitter& e) { e.color_fun = edited; });
  show(context_.session.emitter());
}

void colour_gradient::add_point_at(float key) {
  const color_map& map = context_.session.emitter().color_fun;
  const color4 there = map.color_at(key);
  // The same values go into the map and into index_of, which compares colours exactly.
  const color_point added{as_written(key), {as_written(there.r), as_written(there.g),
                                            as_written(there.b), as_written(there.a)}};
  std::vector<color_point> all = points();
  all.push_back(added);
  edit_points("Add Color Point", std::move(all), added);
}

void colour_gradient::move_selected_to(float key) {
  std::vector<color_point> all = points();
  color_point& moved = all[std::size_t(selected_)];
  moved.key = as_written(key);
  // A copy, because moved refers into all, which is given away on the next line.
  const color_point kept = moved;
  edit_points("Change Color Point", std::move(all), kept);
}

void colour_gradient::recolour_selected(const wxColour& colour) {
  std::vector<color_point> all = points();
  color_point& changed = all[std::size_t(selected_)];
  changed.color.r = colour.Red();
  changed.color.g = colour.Green();
  changed.color.b = colour.Blue();
  const color_point kept = changed;
  edit_points("Change Color Point", std::move(all), kept);
}

void colour_gradient::remove_selected() {
  std::vector<color_point> all = points();
  if (all.size() < 2) return;
  all.erase(all.begin() + selected_);
  // Selects the stop before the removed one: removing index 2 keeps index 1, and removing index 0
  // keeps the new first.
  const color_point kept = all[std::size_t(std::max(0, selected_ - 1))];
  edit_points("Delete Color Point", std::move(all), kept);
}

void colour_gradient::choose_colour() {
  wxColourData data;
  data.SetColour(opaque(points()[std::size_t(selected_)].color));
  wxColourDialog dialog(stops_, &data);
  dialog.SetTitle("Stop Colour");
  if (dialog.ShowModal() != wxID_OK) return;
  recolour_selected(dialog.GetColourData().GetColour());
}

void colour_gradient::commit_key() {
  const std::optional<float> key = parse_float_text(key_->GetValue().utf8_string());
  key_->DiscardEdits();
  // Written as a negated range so that NaN is refused as well.
  if (!key || !(*key >= 0 && *key <= 1)) {
    if (context_.tell) context_.tell("A stop's key takes numbers from 0 to 1");
    show_selected();
    return;
  }
  move_selected_to(*key);
}

void colour_gradient::commit_alpha() {
  const std::optional<int> alpha = parse_int_text(alpha_->GetValue().utf8_string());
  alpha_->DiscardEdits();
  if (!alpha || *alpha < 0 || *alpha > 255) {
    if (context_.tell) context_.tell("A stop's alpha takes whole numbers from 0 to 255");
    show_selected();
    return;
  }
  std::vector<color_point> all = points();
  color_point& changed = all[std::size_t(selected_)];
  changed.color.a = float(*alpha);
  const color_point kept = changed;
  edit_points("Change Color Point", std::move(all), kept);
}

}  // namespace brismere
