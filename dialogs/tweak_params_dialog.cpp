/*
 * Builds one text field for each of five emitter settings and ties it to a key of the setting
 * table. Text from a field goes through commit, which parses it by the table's row and either
 * restores the value in force or stores the new one through the session. The session's change
 * signal then leads back to show_current_settings, which reads the emitter again, so the fields
 * have a single source for what they show. Direction is the one value converted on the way, from
 * radians to degrees.
 */
#include "dialogs/tweak_params_dialog.h"

#include <string>
#include <utility>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/editor_window.h"
#include "dialogs/field_text.h"
#include "dialogs/undo_keys.h"
#include "document/edit_session.h"
#include "engine/setting_table.h"
#include "engine/standard_emitter.h"
#include "runtime/setting_text.h"

namespace brismere {

namespace {

enum field_id : int {
  id_lifespan = 505,
  id_emit_rate = 506,
  id_speed = 507,
  id_force = 508,
  id_direction = 509,
};

constexpr double degrees_per_radian = 57.29577951308232;
constexpr double radians_per_degree = 0.017453292519943295;

// Worked in double, so that pi/2 held as a float (about 1.5707964) still shows as 90.00.
double degrees(float radians) { return double(radians) * degrees_per_radian; }

// The inverse of degrees: 180 gives about 3.1415927. It is narrowed to float once, at the end.
float radians(float degrees) { return float(double(degrees) * radians_per_degree); }

}  // namespace

// The emitter's address is kept and read at every refresh, so the session must outlive the dialog
// and keep its emitter in the same object.
TweakParamsDialog::TweakParamsDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Param Editor", wxPoint(0, 10), wxSize(150, 130),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session),
      emitter(&session->emitter()) {
  auto* rows = new wxFlexGridSizer(2, wxSize(6, 4));
  // Column 1 holds the fields, so extra width goes to them and not to the labels.
  rows->AddGrowableCol(1);
  lifespan_ctrl = add_row(rows, "lifespan:", id_lifespan, whole_number_text(emitter->lifespan),
                          "lifespan: steps; a particle is drawn for this many steps (one step "
                          "a frame), then vanishes");
  direction_ctrl = add_row(rows, "direction:", id_direction,
                           two_decimals_text(degrees(emitter->dir)),
                           "direction: degrees; the force pushes particles away from this "
                           "direction: 0 drifts left, 90 down, 180 right, 270 up");
  emit_rate_ctrl = add_row(rows, "emit rate:", id_emit_rate, whole_number_text(emitter->emit_rate),
                           "emit rate: particles per step; 0 or less emits none");
  speed_ctrl = add_row(rows, "speed:", id_speed, two_decimals_text(emitter->speed),
                       "speed: launch speed in a random direction; a new particle moves speed x "
                       "0.005 view units per step (the 8x6 view is 8 units wide)");
  force_ctrl = add_row(rows, "force:", id_force, two_decimals_text(emitter->g),
                       "force: acceleration; every step adds force x 0.005 view units per step "
                       "to each particle's velocity, away from the direction (a negative "
                       "force pulls toward it)");
  refusal_line = new wxStaticText(this, wxID_ANY, wxEmptyString);
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(rows, wxSizerFlags(1).Expand().Border(wxALL, 6));
  layout->Add(refusal_line, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
  // The keys are the setting table's and can differ from the labels: "direction:" edits "dir" and
  // "force:" edits "g". Each must be known to find_setting, because commit dereferences the row it
  // returns.
  const std::pair<wxTextCtrl*, const char*> edited[] = {{lifespan_ctrl, "lifespan"},
                                                       {direction_ctrl, "dir"},
                                                       {emit_rate_ctrl, "emit_rate"},
                                                       {speed_ctrl, "speed"},
                                                       {force_ctrl, "g"}};
  for (const auto& [field, key] : edited) {
    // The field and key are captured as copies: the array is local to the constructor, while the
    // handler runs long after it.
    field->Bind(wxEVT_TEXT_ENTER, [this, field = field, key = key](wxCommandEvent&) {
      commit(field, key);
    });
  }
  // The subscription is a member, so it is cancelled when the dialog is destroyed and the captured
  // pointer is not called afterwards.
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this, [this] { show_current_settings(); });
  show_editor(this, layout, wxSize(150, 130));
}

void TweakParamsDialog::show_current_settings() {
  show_int_value(*lifespan_ctrl, emitter->lifespan);
  // Takes both the stored radians and the degrees to display, with the function that turns shown
  // degrees back into radians.
  show_float_value(*direction_ctrl, emitter->dir, degrees(emitter->dir), radians);
  show_int_value(*emit_rate_ctrl, emitter->emit_rate);
  show_float_value(*speed_ctrl, emitter->speed);
  show_float_value(*force_ctrl, emitter->g);
}

wxTextCtrl* TweakParamsDialog::add_row(wxFlexGridSizer* rows, const char* label, int id,
                                       const std::string& value, const char* hint) {
  auto* field = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(80, -1),
                               wxTE_PROCESS_ENTER, wxDefaultValidator, wxTextCtrlNameStr);
  // ChangeValue sends no text event, so the starting value is not announced as a change.
  field->ChangeValue(value);
  field->SetToolTip(hint);
  // Room for a sign, five digits and two decimals, and no less than 80 wide.
  fit_field_to(field, 80, "-00000.00");
  commit_on_focus_loss(field);
  auto* text = new wxStaticText(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                wxStaticTextNameStr);
  text->SetToolTip(hint);
  rows->Add(text, wxSizerFlags().CenterVertical());
  rows->Add(field, wxSizerFlags().Expand());
  return field;
}

// Refused text reverts: storing 0 for a lone "-" would silently stop the
// emitter. The refusal shows under the fields, never in a box that would stop
// the typing.
void TweakParamsDialog::commit(wxTextCtrl* field, const char* key) {
  const setting_row& row = *find_setting(key);
  const typed_setting typed = value_from_text(row, field->GetValue().utf8_string());
  if (!typed.value) {
    // Nothing has been stored yet, so the emitter still holds the value to go back to. A real
    // setting passes through shown_value first, since the unit on screen may differ from the
    // stored one; the others are written as whole numbers.
    const double in_force = *row.get(*emitter);
    field->ChangeValue(row.kind == setting_kind::real
                           ? two_decimals_text(shown_value(row, in_force))
                           : whole_number_text(int(in_force)));
    // The restored text is not typing, so the modified mark goes too. The return below skips the
    // session, and a refusal therefore leaves no edit to undo.
    field->DiscardEdits();
    refusal_line->SetLabel(wxString::FromUTF8(typed.refusal));
    return;
  }
  // Cleared before the edit, because the refresh it brings passes over a field still being typed
  // in; this one should then show the stored value in its usual form.
  field->DiscardEdits();
  refusal_line->SetLabel(wxEmptyString);
  // A rate per step typed here is the rate: the per-second one, which would
  // win over it, goes in the same edit.
  const bool per_step_rate = std::string(key) == "emit_rate";
  // Both changes sit in one edit, so a single undo brings back the old rate per step together with
  // the per-second rate.
  session->edit(std::string("Change ") + row.label, [&](standard_emitter& e) {
    row.set(e, typed.value);
    if (per_step_rate) e.rate.reset();
  });
}

}  // namespace brismere
