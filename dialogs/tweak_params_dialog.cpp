#include "dialogs/tweak_params_dialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/field_text.h"
#include "dialogs/undo_keys.h"
#include "engine/edit_session.h"
#include "engine/standard_emitter.h"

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

double degrees(float radians) { return double(radians) * degrees_per_radian; }

float radians(float degrees) { return float(double(degrees) * radians_per_degree); }

}  // namespace

wxBEGIN_EVENT_TABLE(TweakParamsDialog, wxDialog)
  EVT_TEXT_ENTER(id_lifespan, TweakParamsDialog::OnLifespanEnter)
  EVT_TEXT_ENTER(id_direction, TweakParamsDialog::OnDirectionEnter)
  EVT_TEXT_ENTER(id_emit_rate, TweakParamsDialog::OnEmitRateEnter)
  EVT_TEXT_ENTER(id_speed, TweakParamsDialog::OnSpeedEnter)
  EVT_TEXT_ENTER(id_force, TweakParamsDialog::OnForceEnter)
wxEND_EVENT_TABLE()

TweakParamsDialog::TweakParamsDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Param Editor", wxPoint(0, 10), wxSize(150, 130),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session),
      emitter(&session->emitter()) {
  lifespan_ctrl = add_row("lifespan:", id_lifespan, 0, whole_number_text(emitter->lifespan));
  direction_ctrl =
      add_row("direction:", id_direction, 20, two_decimals_text(degrees(emitter->dir)));
  emit_rate_ctrl = add_row("emit rate:", id_emit_rate, 40, whole_number_text(emitter->emit_rate));
  speed_ctrl = add_row("speed:", id_speed, 60, two_decimals_text(emitter->speed));
  force_ctrl = add_row("force:", id_force, 80, two_decimals_text(emitter->g));
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this);
  Show(true);
}

void TweakParamsDialog::show_current_settings() {
  show_int_value(*lifespan_ctrl, emitter->lifespan);
  show_float_value(*direction_ctrl, emitter->dir, degrees(emitter->dir), radians);
  show_int_value(*emit_rate_ctrl, emitter->emit_rate);
  show_float_value(*speed_ctrl, emitter->speed);
  show_float_value(*force_ctrl, emitter->g);
}

wxTextCtrl* TweakParamsDialog::add_row(const char* label, int id, int y, const std::string& value) {
  auto* field = new wxTextCtrl(this, id, wxEmptyString, wxPoint(50, y), wxSize(80, -1),
                               wxTE_PROCESS_ENTER, wxDefaultValidator, wxTextCtrlNameStr);
  field->ChangeValue(value);
  // The label sits 5 pixels lower than its field, to line up with the text.
  new wxStaticText(this, wxID_ANY, label, wxPoint(5, y + 5), wxDefaultSize, 0,
                   wxStaticTextNameStr);
  return field;
}

// A lone "-" or a number out of range reverts like any other rejected text:
// storing 0 for it would silently stop the emitter.

void TweakParamsDialog::OnLifespanEnter(wxCommandEvent&) {
  if (auto lifespan = commit_int_field(*lifespan_ctrl, emitter->lifespan)) {
    session->edit("Change Lifespan", [&](standard_emitter& e) { e.lifespan = *lifespan; });
  }
}

void TweakParamsDialog::OnDirectionEnter(wxCommandEvent&) {
  if (auto dir = commit_float_field(*direction_ctrl, degrees(emitter->dir))) {
    session->edit("Change Direction", [&](standard_emitter& e) { e.dir = radians(*dir); });
  }
}

void TweakParamsDialog::OnEmitRateEnter(wxCommandEvent&) {
  if (auto emit_rate = commit_int_field(*emit_rate_ctrl, emitter->emit_rate)) {
    session->edit("Change Emit Rate", [&](standard_emitter& e) { e.emit_rate = *emit_rate; });
  }
}

void TweakParamsDialog::OnSpeedEnter(wxCommandEvent&) {
  if (auto speed = commit_float_field(*speed_ctrl, emitter->speed)) {
    session->edit("Change Speed", [&](standard_emitter& e) { e.speed = *speed; });
  }
}

void TweakParamsDialog::OnForceEnter(wxCommandEvent&) {
  if (auto g = commit_float_field(*force_ctrl, emitter->g)) {
    session->edit("Change Force", [&](standard_emitter& e) { e.g = *g; });
  }
}
