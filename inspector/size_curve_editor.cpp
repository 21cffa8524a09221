/*
 * Lays out the editor for an emitter's optional size curve and turns each gesture into an edit of
 * the session. The editor keeps no points of its own: it takes a copy from the session, changes it
 * and hands it to edit_points, which builds a new curve, commits it and shows the result. What it
 * does remember is selected_, an index worked out again after each such change because the curve
 * sorts its points. During a drag the plot calls begin_gesture, then the moves, then end_gesture,
 * and each move relies on the index the one before it left.
 */
#include "inspector/size_curve_editor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/edit_session.h"
#include "engine/standard_emitter.h"
#include "inspector/curve_plot.h"
#include "inspector/point_field.h"
#include "runtime/numeric_entry.h"

namespace brismere {

namespace {

// A ready curve. Each point is a key on the life from 0 to 1 and a factor on the start size, so
// "Grow" runs from half that size to twice.
struct preset {
  const char* name;
  std::vector<size_point> points;
};

// Built once, on first use. A position in this list is also the position in preset_names and the
// argument of apply_preset, so its order ties all three together.
const std::vector<preset>& curve_presets() {
  static const std::vector<preset> all = {
      {"Grow", {{0, 0.5f}, {1, 2}}},
      {"Shrink", {{0, 1}, {1, 0}}},
      {"Swell then fade", {{0, 0.3f}, {0.3f, 1.2f}, {1, 0}}},
  };
  return all;
}

// The point of `points` that is `kept` after the curve has sorted and
// clamped them: the nearest.
int index_of(const std::vector<size_point>& points, const size_point& kept) {
  int found = 0;
  // The distance is the key's difference plus the factor's. For {0, 1}, {0.5, 2}, {1, 0} and a
  // kept point {0.5, 2.5} the sums are 2, 0.5 and 3, so the result is 1.
  float nearest = INFINITY;
  for (int i = 0; i < int(points.size()); ++i) {
    const float distance = std::abs(points[std::size_t(i)].key - kept.key) +
                           std::abs(points[std::size_t(i)].factor - kept.factor);
    // Strictly less, so the first of several equal points wins.
    if (distance < nearest) {
      nearest = distance;
      found = i;
    }
  }
  return found;
}

}  // namespace

const std::vector<const char*>& size_curve_editor::preset_names() {
  static const std::vector<const char*> names = [] {
    std::vector<const char*> all;
    for (const preset& p : curve_presets()) all.push_back(p.name);
    return all;
  }();
  return names;
}

// `row` is kept by reference and must outlive the editor; the event handlers hold `this`, so the
// editor must still exist whenever they run. key_ and factor_ stay null until their fields are
// made below, which is why show() comes last.
size_curve_editor::size_curve_editor(wxWindow* parent, wxFlexGridSizer& rows,
                                     const setting_row& row, field_context context)
    : row_(row),
      context_(std::move(context)),
      plot_(new curve_plot(parent, {[this](int index) {
                                      selected_ = index;
                                      show_selected();
                                    },
                                    [this](size_point point) { add_point(point); },
                                    [this] { context_.session.begin_gesture(); },
                                    [this](size_point point) { move_selected_to(point); },
                                    [this] { context_.session.end_gesture(); },
                                    [this] { remove_selected(); }})),
      curve_on_(new wxCheckBox(parent, wxID_ANY, "Curve")),
      presets_(new wxChoice(parent, wxID_ANY)),
      key_(nullptr),
      factor_(nullptr) {
  const wxString hint = wxString::FromUTF8(row.hint);
  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(row.label));
  label->SetToolTip(hint);
  plot_->SetToolTip(hint +
                    "\nDrag a point to move it, click elsewhere to add one, Delete removes the "
                    "selected one.");
  curve_on_->SetToolTip("On: the size follows the curve. Off: it grows by the growth each step");
  curve_on_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { turn_on(event.IsChecked()); });
  presets_->Append(wxString::FromUTF8("Preset\u2026"));
  for (const char* name : preset_names()) presets_->Append(name);
  presets_->SetSelection(0);
  presets_->SetToolTip("Gives the curve a ready shape");
  presets_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    // Entry 0 is the list's title, so entry 1 is preset 0. Going back to the title afterwards lets
    // the same preset be chosen again.
    if (event.GetInt() > 0) apply_preset(event.GetInt() - 1);
    presets_->SetSelection(0);
  });

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(curve_on_, wxSizerFlags().CenterVertical());
  top->Add(presets_, wxSizerFlags().CenterVertical().Border(wxLEFT, parent->FromDIP(8)));
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  key_ = add_point_field(parent, *line, "Key",
                         "The selected point's place on the particle's life: 0 birth, 1 end");
  factor_ = add_point_field(parent, *line, "Size",
                            "The selected point's size, times the start size");
  key_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { commit_point_fields(); });
  factor_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { commit_point_fields(); });
  // The tab order follows the layout: the check box and presets first.
  curve_on_->MoveBeforeInTabOrder(plot_);
  // Moved second, it lands between the check box and the plot, which was created before both.
  presets_->MoveBeforeInTabOrder(plot_);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(top);
  column->Add(plot_, wxSizerFlags().Expand().Border(wxTOP | wxBOTTOM, parent->FromDIP(4)));
  column->Add(line);
  rows.Add(label, wxSizerFlags().Top());
  rows.Add(column, wxSizerFlags().Expand());
  rows.AddSpacer(0);
  show(context_.session.emitter());
}

// Returns a copy that callers may change freely; an empty one stands for a curve that is off.
std::vector<size_point> size_curve_editor::points() const {
  const std::optional<size_curve>& curve = context_.session.emitter().size_fun;
  return curve ? curve->points() : std::vector<size_point>{};
}

void size_curve_editor::show(const emitter_settings& settings) {
  const bool on = settings.size_fun.has_value();
  const std::vector<size_point> shown = on ? settings.size_fun->points() : std::vector<size_point>{};
  // The curve may have lost points since it was last shown: index 2 with two points left becomes
  // 1.
  selected_ = on ? std::clamp(selected_, 0, int(shown.size()) - 1) : 0;
  curve_on_->SetValue(on);
  plot_->show_points(shown, on ? selected_ : -1, "Off: the growth applies");
  key_->Enable(on);
  factor_->Enable(on);
  // This reads the session rather than `settings`, so the two must hold the same curve.
  show_selected();
}

void size_curve_editor::show_selected() {
  const std::vector<size_point> all = points();
  if (all.empty()) {
    show_point_number(*key_, "");
    show_point_number(*factor_, "");
    return;
  }
  const size_point& point = all[std::size_t(selected_)];
  show_point_number(*key_, point_number_text(point.key));
  show_point_number(*factor_, point_number_text(point.factor));
}

// Every change that leaves the curve on goes through here. `kept` must not refer into the vector
// handed over, whose storage goes to the new curve.
void size_curve_editor::edit_points(std::vector<size_point> points, const size_point& kept) {
  const size_curve edited(std::move(points));
  // Looked up in the finished curve, not in the list passed in, since sorting may have moved the
  // point.
  selected_ = index_of(edited.points(), kept);
  context_.session.edit(std::string("Change ") + row_.label,
                        [&edited](standard_emitter& e) { e.size_fun = edited; });
  show(context_.session.emitter());
}

void size_curve_editor::turn_on(bool on) {
  // Asking for the state already in force makes no edit.
  if (on == context_.session.emitter().size_fun.has_value()) return;
  if (on) {
    // Flat at the start size: nothing changes but where the size comes from.
    edit_points({{0, 1}, {1, 1}}, {0, 1});
    return;
  }
  context_.session.edit(std::string("Change ") + row_.label,
                        [](standard_emitter& e) { e.size_fun.reset(); });
  show(context_.session.emitter());
}

void size_curve_editor::add_point(size_point point) {
  std::vector<size_point> all = points();
  // With the curve off there is nothing to add to; a click in the plot does not turn it on.
  if (all.empty()) return;
  all.push_back(point);
  edit_points(std::move(all), point);
}

void size_curve_editor::move_selected_to(size_point point) {
  std::vector<size_point> all = points();
  if (all.empty()) return;
  all[std::size_t(selected_)] = point;
  edit_points(std::move(all), point);
}

void size_curve_editor::remove_selected() {
  std::vector<size_point> all = points();
  // Keeps the last point, and also covers a curve that is off, whose list is empty.
  if (all.size() < 2) return;
  all.erase(all.begin() + selected_);
  // Copied before the list is moved away. The selection goes to the point before the removed one,
  // or to the new first: removing index 2 of three selects 1, removing index 0 selects 0.
  const size_point kept = all[std::size_t(std::max(0, selected_ - 1))];
  edit_points(std::move(all), kept);
}

void size_curve_editor::apply_preset(int index) {
  if (index < 0 || index >= int(curve_presets().size())) return;
  const std::vector<size_point>& chosen = curve_presets()[std::size_t(index)].points;
  // Existing points are not needed, so a preset also turns on a curve that was off. The list is
  // passed as a copy, which leaves the preset itself intact.
  edit_points(chosen, chosen.front());
}

// Enter in either field commits both numbers, so the field left alone is read back from its shown
// text.
void size_curve_editor::commit_point_fields() {
  const std::optional<float> key = parse_float_text(key_->GetValue().utf8_string());
  const std::optional<float> factor = parse_float_text(factor_->GetValue().utf8_string());
  key_->DiscardEdits();
  factor_->DiscardEdits();
  // The ranges are negated as a whole so that a NaN, which fails every comparison, is refused too.
  if (!key || !factor || !(*key >= 0 && *key <= 1) || !(*factor >= 0 && *factor <= 1000)) {
    if (context_.tell) {
      context_.tell("A point takes a key from 0 to 1 and a size from 0 to 1000");
    }
    // Puts the selected point's numbers back over the refused text.
    show_selected();
    return;
  }
  move_selected_to({*key, *factor});
}

}  // namespace brismere
