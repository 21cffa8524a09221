#include "dialogs/color_map_dialog.h"

#include <initializer_list>

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/color_map_strip.h"
#include "dialogs/color_point_row_text.h"
#include "dialogs/editor_window.h"
#include "dialogs/field_text.h"
#include "dialogs/undo_keys.h"
#include "dialogs/row_swatches.h"
#include "engine/color_map.h"
#include "document/edit_session.h"
#include "engine/emitter_settings.h"
#include "engine/setting_table.h"
#include "engine/standard_emitter.h"
#include "runtime/setting_text.h"

namespace brismere {

namespace {

enum control_id : int {
  id_point_list = 510,
  id_delete_point = 511,
  id_add_point = 512,
  id_selected_key = 513,  // then r, g, b, a: 514 to 517
  id_new_key = 518,       // then r, g, b, a: 519 to 522
  id_change_point = 523,
};

// What the editor accepts: positions on a particle's life and colour
// components in their meaningful ranges, checked by the rule every editor
// checks settings with. Files may hold others (the map's normalisation
// clamps keys; components wrap when drawn).
setting_row point_value_rule(const char* label, setting_kind kind, double highest) {
  setting_row rule{};
  rule.key = label;
  rule.label = label;
  rule.group = setting_group::colour;
  rule.kind = kind;
  rule.unit = setting_unit::none;
  rule.lowest = 0;
  rule.highest = highest;
  rule.follow_factor = 1.0;
  return rule;
}

// The text's value under `rule`, or why not, after the field has been
// rewritten to `in_force`.
typed_setting commit_point_value(wxTextCtrl& field, const setting_row& rule,
                                 const std::string& in_force) {
  typed_setting typed = value_from_text(rule, field.GetValue().utf8_string());
  if (!typed.value) field.ChangeValue(in_force);
  field.DiscardEdits();
  return typed;
}

wxTextCtrl* field_window(wxTextCtrl* field, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                         const wxString& widest) {
  field->Create(parent, id, wxEmptyString, pos, wxSize(40, -1), wxTE_PROCESS_ENTER,
                wxDefaultValidator, wxTextCtrlNameStr);
  fit_field_to(field, 40, widest);
  commit_on_focus_loss(field);
  return field;
}

// The row where the stable sort by key puts point i of `points`, which is
// where the map's normalisation moves it.
int sorted_row(const std::vector<color_point>& points, std::size_t i) {
  int row = 0;
  for (std::size_t j = 0; j < points.size(); ++j) {
    if (points[j].key < points[i].key || (j < i && points[j].key == points[i].key)) ++row;
  }
  return row;
}

}  // namespace

wxBEGIN_EVENT_TABLE(ColorMapDialog, wxDialog)
  EVT_LISTBOX(id_point_list, ColorMapDialog::OnSelectPoint)
  EVT_BUTTON(id_delete_point, ColorMapDialog::OnDeletePoint)
  EVT_BUTTON(id_add_point, ColorMapDialog::OnAddPoint)
  EVT_BUTTON(id_change_point, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_selected_key, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_selected_key + 1, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_selected_key + 2, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_selected_key + 3, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_selected_key + 4, ColorMapDialog::OnChangePoint)
  EVT_TEXT_ENTER(id_new_key, ColorMapDialog::OnNewFieldEnter)
  EVT_TEXT_ENTER(id_new_key + 1, ColorMapDialog::OnNewFieldEnter)
  EVT_TEXT_ENTER(id_new_key + 2, ColorMapDialog::OnNewFieldEnter)
  EVT_TEXT_ENTER(id_new_key + 3, ColorMapDialog::OnNewFieldEnter)
  EVT_TEXT_ENTER(id_new_key + 4, ColorMapDialog::OnNewFieldEnter)
wxEND_EVENT_TABLE()

ColorMapDialog::FloatCtrl::FloatCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     float* value)
    : value(value) {
  field_window(this, parent, id, pos, "0.000")->ChangeValue(two_decimals_text(*value));
}

std::string ColorMapDialog::FloatCtrl::update_value() {
  static const setting_row rule = point_value_rule("Position", setting_kind::real, 1);
  const typed_setting typed = commit_point_value(*this, rule, two_decimals_text(*value));
  if (typed.value) *value = float(*typed.value);
  return typed.refusal;
}

ColorMapDialog::Int_to_FloatCtrl::Int_to_FloatCtrl(wxWindow* parent, wxWindowID id,
                                                   const wxPoint& pos, float* value,
                                                   const char* label)
    : value(value), label(label) {
  field_window(this, parent, id, pos, "0000")
      ->ChangeValue(whole_number_text(truncated_to_int(*value)));
}

std::string ColorMapDialog::Int_to_FloatCtrl::update_value() {
  const setting_row rule = point_value_rule(label, setting_kind::whole, 255);
  const typed_setting typed =
      commit_point_value(*this, rule, whole_number_text(truncated_to_int(*value)));
  if (typed.value) *value = float(*typed.value);
  return typed.refusal;
}

ColorMapDialog::ColorMapBox::~ColorMapBox() { stop_row_swatches(m_treeview); }

ColorMapDialog::ColorMapBox::ColorMapBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, const color_map* target)
    : wxListBox(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, wxListBoxNameStr),
      target(target) {
  show_row_swatches(m_treeview, &work_points, GetCharHeight() - 3);
}

void ColorMapDialog::ColorMapBox::reload() {
  work_points = target->copy_points();
  show_rows();
}

void ColorMapDialog::ColorMapBox::show_rows() {
  Clear();
  for (const color_point& point : work_points) Append(color_point_row_text(point));
}

std::string ColorMapDialog::point_fields::update_values() {
  std::string refusal = key->update_value();
  for (Int_to_FloatCtrl* component : components) {
    const std::string refused = component->update_value();
    if (refusal.empty()) refusal = refused;
  }
  return refusal;
}

void ColorMapDialog::point_fields::show(const color_point& point, bool keep_typed) {
  const auto show_text = [keep_typed](wxTextCtrl* field, const std::string& text) {
    field->Enable();
    if (keep_typed && is_being_typed_in(*field)) return;
    field->ChangeValue(text);
    field->DiscardEdits();
  };
  show_text(key, float_to_text(point.key));
  const float values[] = {point.color.r, point.color.g, point.color.b, point.color.a};
  for (int c = 0; c < 4; ++c) show_text(components[c], int_to_text(truncated_to_int(values[c])));
  picker->Enable();
  show_color(point);
}

void ColorMapDialog::point_fields::clear() {
  for (wxTextCtrl* field : std::initializer_list<wxTextCtrl*>{key, components[0], components[1],
                                                              components[2], components[3]}) {
    field->ChangeValue(wxEmptyString);
    field->DiscardEdits();
    field->Disable();
  }
  picker->Disable();
}

void ColorMapDialog::point_fields::show_color(const color_point& point) {
  // As particles are drawn with it: out-of-range components from a file wrap.
  const packed_color color = pack_color(point.color);
  picker->SetColour(wxColour(color.r, color.g, color.b));
}

ColorMapDialog::ColorMapDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Edit Color Map", wxPoint(0, 10), wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session),
      emitter(&session->emitter()) {
  box = new ColorMapBox(this, id_point_list, wxDefaultPosition, wxSize(200, 100),
                        &emitter->color_fun);
  box->reload();
  // Room for a swatch, the widest row a component in range gives and a
  // scroll bar, and for five rows.
  const wxSize row_text = box->GetTextExtent("0.00 :: (000 , 000 , 000, 000)");
  box->SetMinSize(
      wxSize(std::max(200, row_text.x + 2 * row_text.y + 40), std::max(100, 6 * row_text.y + 12)));
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  for (const auto& [id, label] : {std::pair{id_add_point, "Add Color Point"},
                                  std::pair{id_change_point, "Change Color Point"},
                                  std::pair{id_delete_point, "Delete Color Point"}}) {
    auto* button = new wxButton(this, id, label);
    grow_to_at_least(button, wxSize(100, -1));
    buttons->Add(button, wxSizerFlags().Expand().Border(wxBOTTOM, 6));
  }
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(box, wxSizerFlags(1).Expand());
  top->Add(buttons, wxSizerFlags().Border(wxLEFT, 10));
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(top, wxSizerFlags().Expand().Border(wxALL, 6));
  new_fields = add_point_row(layout, "New Color Point Values", id_new_key, new_point);
  selected_fields =
      add_point_row(layout, "Selected Color Point Values", id_selected_key, selected_point);
  strip = new color_map_strip(this, &emitter->color_fun);
  strip->SetToolTip("the colour map over a particle's life, from birth (left) to the end of its "
                    "lifespan (right); upper half: colour, lower half: with its alpha");
  layout->Insert(1, strip, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
  refusal_line = new wxStaticText(this, wxID_ANY, wxEmptyString);
  layout->Add(refusal_line, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
  show_selection(false);
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this, [this] {
    show_selection(true);
    new_fields.show(new_point, true);
  });
  show_editor(this, layout, wxSize(400, 300));
}

void ColorMapDialog::show_current_settings() {
  // Unchanged, or changed by this dialog, which shows its own edits.
  if (same_points(box->work_points, box->target->points())) return;
  const int selected = box->GetSelection();
  box->reload();
  show_map_changed();
  if (selected >= 0 && selected < int(box->GetCount())) box->SetSelection(selected);
  show_selection(true);
}

void ColorMapDialog::apply_edit(const char* name) {
  // The map sorts and clamps the points; the list takes them as the map
  // holds them, so that it already shows the edit when the session tells.
  const color_map edited(box->work_points);
  box->work_points = edited.copy_points();
  session->edit(name, [&edited](standard_emitter& e) { e.color_fun = edited; });
  box->reload();
  show_map_changed();
}

ColorMapDialog::point_fields ColorMapDialog::add_point_row(wxBoxSizer* layout, const char* title,
                                                           int first_id, color_point& point) {
  auto* row = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, title), wxHORIZONTAL);
  // Each label is created before its field, as the tab order and the tests
  // of the window's structure expect.
  const auto add_label = [&](const char* label) {
    auto* text = new wxStaticText(this, wxID_ANY, label);
    row->Add(text, wxSizerFlags().CenterVertical().Border(wxLEFT, row->IsEmpty() ? 4 : 8));
    return text;
  };
  const auto add_field = [&](wxStaticText* label, wxTextCtrl* field, const wxString& hint) {
    field->SetToolTip(hint);
    label->SetToolTip(hint);
    row->Add(field, wxSizerFlags().CenterVertical().Border(wxLEFT, 3));
  };
  point_fields fields;
  wxStaticText* key_label = add_label("P:");
  fields.key = new FloatCtrl(this, first_id, wxDefaultPosition, &point.key);
  add_field(key_label, fields.key, "position on a particle's life: 0 birth, 1 end of its lifespan");
  const char* labels[] = {"R:", "G:", "B:", "A:"};
  const char* names[] = {"Red", "Green", "Blue", "Alpha"};
  const char* hints[] = {"red: 0 to 255", "green: 0 to 255", "blue: 0 to 255",
                         "alpha: 0 transparent to 255 opaque"};
  float* members[] = {&point.color.r, &point.color.g, &point.color.b, &point.color.a};
  for (int i = 0; i < 4; ++i) {
    wxStaticText* label = add_label(labels[i]);
    fields.components[i] =
        new Int_to_FloatCtrl(this, first_id + 1 + i, wxDefaultPosition, members[i], names[i]);
    add_field(label, fields.components[i], hints[i]);
    if (i == 2) {
      // Red, green and blue at once through the toolkit's own chooser; alpha
      // stays a field of its own.
      fields.picker = new wxColourPickerCtrl(this, wxID_ANY);
      fields.picker->SetToolTip("choose red, green and blue; alpha stays as typed");
      fields.picker->Bind(wxEVT_COLOURPICKER_CHANGED, &ColorMapDialog::OnPickColor, this);
      row->Add(fields.picker, wxSizerFlags().CenterVertical().Border(wxLEFT, 6));
    }
  }
  row->AddSpacer(4);
  fields.show_color(point);
  layout->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
  return fields;
}

std::string ColorMapDialog::float_to_text(float value) {
  std::ostringstream out = classic_text_stream();
  out << value;
  return out.str();
}

std::string ColorMapDialog::int_to_text(int value) { return whole_number_text(value); }

void ColorMapDialog::OnSelectPoint(wxCommandEvent&) { show_selection(false); }

void ColorMapDialog::show_selection(bool keep_typed) {
  const int i = box->GetSelection();
  if (i < 0) {
    selected_fields.clear();
    return;
  }
  selected_point = box->work_points[i];
  selected_fields.show(selected_point, keep_typed);
}

void ColorMapDialog::OnChangePoint(wxCommandEvent&) {
  const int i = box->GetSelection();
  if (i < 0) return;
  show_refusal(selected_fields.update_values());
  selected_fields.show_color(selected_point);
  box->work_points[i] = selected_point;
  // The edited point stays selected where the change sorts it: were row i
  // kept, the next change (one more Tab through the fields) would write the
  // edited values over whichever point moved into that row.
  const int row = sorted_row(box->work_points, std::size_t(i));
  apply_edit("Change Color Point");
  // Selecting from code sends no selection event, so the fields keep the
  // texts as typed.
  box->SetSelection(row);
}

void ColorMapDialog::OnAddPoint(wxCommandEvent&) {
  show_refusal(new_fields.update_values());
  new_fields.show_color(new_point);
  box->work_points.push_back(new_point);
  apply_edit("Add Color Point");
  show_selection(false);
}

void ColorMapDialog::OnDeletePoint(wxCommandEvent&) {
  const int i = box->GetSelection();
  if (i < 0) return;
  box->work_points.erase(box->work_points.begin() + i);
  apply_edit("Delete Color Point");
  show_selection(false);
}

void ColorMapDialog::OnNewFieldEnter(wxCommandEvent& event) {
  // Only the field where Enter was pressed is committed; nothing is added.
  const int index = event.GetId() - id_new_key;
  show_refusal(index == 0 ? new_fields.key->update_value()
                          : new_fields.components[index - 1]->update_value());
  new_fields.show_color(new_point);
}

void ColorMapDialog::OnPickColor(wxColourPickerEvent& event) {
  const bool selected_row = event.GetEventObject() == selected_fields.picker;
  point_fields& fields = selected_row ? selected_fields : new_fields;
  const wxColour picked = event.GetColour();
  const int rgb[] = {picked.Red(), picked.Green(), picked.Blue()};
  for (int c = 0; c < 3; ++c) fields.components[c]->ChangeValue(int_to_text(rgb[c]));
  // A pick commits as Enter in those fields would: the selected point
  // changes at once, the new point waits for "Add Color Point".
  if (selected_row) {
    OnChangePoint(event);
  } else {
    for (int c = 0; c < 3; ++c) show_refusal(new_fields.components[c]->update_value());
  }
}

void ColorMapDialog::show_map_changed() { strip->Refresh(); }

void ColorMapDialog::show_refusal(const std::string& refusal) {
  refusal_line->SetLabel(wxString::FromUTF8(refusal));
}

}  // namespace brismere
