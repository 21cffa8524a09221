#include "dialogs/tweak_params_dialog.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/field_text.h"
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

}  // namespace

wxBEGIN_EVENT_TABLE(TweakParamsDialog, wxDialog)
  EVT_TEXT_ENTER(id_lifespan, TweakParamsDialog::OnLifespanEnter)
  EVT_TEXT_ENTER(id_direction, TweakParamsDialog::OnDirectionEnter)
  EVT_TEXT_ENTER(id_emit_rate, TweakParamsDialog::OnEmitRateEnter)
  EVT_TEXT_ENTER(id_speed, TweakParamsDialog::OnSpeedEnter)
  EVT_TEXT_ENTER(id_force, TweakParamsDialog::OnForceEnter)
wxEND_EVENT_TABLE()

TweakParamsDialog::TweakParamsDialog(wxWindow* parent, standard_emitter* emitter)
    : wxDialog(parent, wxID_ANY, "Param Editor", wxPoint(0, 10), wxSize(150, 130),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      emitter(emitter) {
  lifespan_ctrl = add_row("lifespan:", id_lifespan, 0, whole_number_text(emitter->lifespan));
  direction_ctrl =
      add_row("direction:", id_direction, 20, two_decimals_text(degrees(emitter->dir)));
  emit_rate_ctrl = add_row("emit rate:", id_emit_rate, 40, whole_number_text(emitter->emit_rate));
  speed_ctrl = add_row("speed:", id_speed, 60, two_decimals_text(emitter->speed));
  force_ctrl = add_row("force:", id_force, 80, two_decimals_text(emitter->g));
  Show(true);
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
    emitter->lifespan = *lifespan;
  }
}

void TweakParamsDialog::OnDirectionEnter(wxCommandEvent&) {
  if (auto dir = commit_float_field(*direction_ctrl, degrees(emitter->dir))) {
    emitter->dir = float(double(*dir) * radians_per_degree);
  }
}

void TweakParamsDialog::OnEmitRateEnter(wxCommandEvent&) {
  if (auto emit_rate = commit_int_field(*emit_rate_ctrl, emitter->emit_rate)) {
    emitter->emit_rate = *emit_rate;
  }
}

void TweakParamsDialog::OnSpeedEnter(wxCommandEvent&) {
  if (auto speed = commit_float_field(*speed_ctrl, emitter->speed)) emitter->speed = *speed;
}

void TweakParamsDialog::OnForceEnter(wxCommandEvent&) {
  if (auto g = commit_float_field(*force_ctrl, emitter->g)) emitter->g = *g;
}
