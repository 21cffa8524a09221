#include "dialogs/color_map_dialog.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/color_point_row_text.h"
#include "dialogs/field_text.h"
#include "dialogs/undo_keys.h"
#include "engine/color_map.h"
#include "engine/edit_session.h"
#include "engine/emitter_settings.h"
#include "engine/standard_emitter.h"

namespace {

enum control_id : int {
  id_point_list = 510,
  id_delete_point = 511,
  id_add_point = 512,
  id_selected_key = 513,  // then r, g, b, a: 514 to 517
  id_new_key = 518,       // then r, g, b, a: 519 to 522
  id_change_point = 523,
};

wxTextCtrl* field_window(wxTextCtrl* field, wxWindow* parent, wxWindowID id,
                         const wxPoint& pos) {
  field->Create(parent, id, wxEmptyString, pos, wxSize(40, -1), wxTE_PROCESS_ENTER,
                wxDefaultValidator, wxTextCtrlNameStr);
  return field;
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
  field_window(this, parent, id, pos)->ChangeValue(two_decimals_text(*value));
}

void ColorMapDialog::FloatCtrl::update_value() {
  if (auto number = commit_float_field(*this, *value)) *value = *number;
}

ColorMapDialog::Int_to_FloatCtrl::Int_to_FloatCtrl(wxWindow* parent, wxWindowID id,
                                                   const wxPoint& pos, float* value)
    : value(value) {
  field_window(this, parent, id, pos)->ChangeValue(whole_number_text(truncated_to_int(*value)));
}

void ColorMapDialog::Int_to_FloatCtrl::update_value() {
  if (auto number = commit_int_field(*this, truncated_to_int(*value))) *value = float(*number);
}

ColorMapDialog::ColorMapBox::ColorMapBox(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, color_map* target)
    : wxListBox(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, wxListBoxNameStr),
      target(target) {}

void ColorMapDialog::ColorMapBox::reload() {
  work_points = target->copy_points();
  show_rows();
}

void ColorMapDialog::ColorMapBox::apply() {
  // The map sorts and clamps the points; the rows then show what it holds.
  *target = color_map(work_points);
  reload();
}

void ColorMapDialog::ColorMapBox::show_rows() {
  Clear();
  for (const color_point& point : work_points) Append(color_point_row_text(point));
}

void ColorMapDialog::point_fields::update_values() {
  key->update_value();
  for (Int_to_FloatCtrl* component : components) component->update_value();
}

ColorMapDialog::ColorMapDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Edit Color Map", wxPoint(0, 10), wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session),
      emitter(&session->emitter()) {
  box = new ColorMapBox(this, id_point_list, wxPoint(0, 10), wxSize(200, 100),
                        &emitter->color_fun);
  box->reload();
  new wxButton(this, id_add_point, "Add Color Point", wxPoint(210, 10), wxSize(100, -1));
  new wxButton(this, id_change_point, "Change Color Point", wxPoint(210, 40), wxSize(100, -1));
  new wxButton(this, id_delete_point, "Delete Color Point", wxPoint(210, 70), wxSize(100, -1));
  new_fields = add_point_row("New Color Point Values", 120, id_new_key, new_point);
  selected_fields =
      add_point_row("Selected Color Point Values", 170, id_selected_key, selected_point);
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this);
  Show(true);
}

void ColorMapDialog::show_current_settings() {
  // Unchanged, or changed by this dialog, which shows its own edits.
  if (same_points(box->work_points, box->target->points())) return;
  const int selected = box->GetSelection();
  box->reload();
  if (selected < 0 || selected >= int(box->GetCount())) return;
  box->SetSelection(selected);
  selected_point = box->work_points[selected];
  show_selected_point(true);
}

void ColorMapDialog::apply_edit(const char* name) {
  session->edit(name, [this](standard_emitter&) { box->apply(); });
}

ColorMapDialog::point_fields ColorMapDialog::add_point_row(const char* title, int y,
                                                           int first_id, color_point& point) {
  new wxStaticBox(this, wxID_ANY, title, wxPoint(0, y), wxSize(300, 40));
  // Labels sit 4 pixels below their fields to line up with the text.
  const int label_y = y + 19;
  const int field_y = y + 15;
  new wxStaticText(this, wxID_ANY, "P:", wxPoint(3, label_y));
  point_fields fields;
  fields.key = new FloatCtrl(this, first_id, wxPoint(15, field_y), &point.key);
  const char* labels[] = {"R:", "G:", "B:", "A:"};
  float* members[] = {&point.color.r, &point.color.g, &point.color.b, &point.color.a};
  for (int i = 0; i < 4; ++i) {
    const int x = 60 * (i + 1);
    new wxStaticText(this, wxID_ANY, labels[i], wxPoint(x + 3, label_y));
    fields.components[i] =
        new Int_to_FloatCtrl(this, first_id + 1 + i, wxPoint(x + 15, field_y), members[i]);
  }
  return fields;
}

std::string ColorMapDialog::float_to_text(float value) {
  std::ostringstream out = classic_text_stream();
  out << value;
  return out.str();
}

std::string ColorMapDialog::int_to_text(int value) { return whole_number_text(value); }

void ColorMapDialog::OnSelectPoint(wxCommandEvent&) {
  const int i = box->GetSelection();
  if (i >= 0) selected_point = box->work_points[i];
  show_selected_point(false);
}

void ColorMapDialog::show_selected_point(bool keep_typed) {
  const auto show = [keep_typed](wxTextCtrl* field, const std::string& text) {
    if (keep_typed && is_being_typed_in(*field)) return;
    field->ChangeValue(text);
    field->DiscardEdits();
  };
  show(selected_fields.key, float_to_text(selected_point.key));
  const float components[] = {selected_point.color.r, selected_point.color.g,
                              selected_point.color.b, selected_point.color.a};
  for (int c = 0; c < 4; ++c) {
    show(selected_fields.components[c], int_to_text(truncated_to_int(components[c])));
  }
}

void ColorMapDialog::OnChangePoint(wxCommandEvent&) {
  const int i = box->GetSelection();
  if (i < 0) return;
  selected_fields.update_values();
  box->work_points[i] = selected_point;
  apply_edit("Change Color Point");
  // Selecting from code sends no selection event, so the fields keep the
  // edited values even when the point sorted elsewhere: row i may now show
  // another point.
  box->SetSelection(i);
}

void ColorMapDialog::OnAddPoint(wxCommandEvent&) {
  new_fields.update_values();
  box->work_points.push_back(new_point);
  apply_edit("Add Color Point");
}

void ColorMapDialog::OnDeletePoint(wxCommandEvent&) {
  const int i = box->GetSelection();
  if (i < 0) return;
  box->work_points.erase(box->work_points.begin() + i);
  apply_edit("Delete Color Point");
}

void ColorMapDialog::OnNewFieldEnter(wxCommandEvent& event) {
  // Only the field where Enter was pressed is committed; nothing is added.
  const int index = event.GetId() - id_new_key;
  if (index == 0) {
    new_fields.key->update_value();
  } else {
    new_fields.components[index - 1]->update_value();
  }
}
