#pragma once

#include <string>

#include <wx/dialog.h>

#include "document/change_signal.h"

class wxFlexGridSizer;
class wxTextCtrl;

namespace brismere {

class edit_session;
struct standard_emitter;

// A small modeless editor for the live emitter's numeric parameters. Enter in
// a field, or leaving a field the user has changed, writes that one value into
// the emitter as an edit that can be undone, so the running simulation uses it
// from its next step; text that is not a number reverts to the value in force.
// The fields follow changes made elsewhere. Each menu choice opens a new one;
// nothing keeps it.
class TweakParamsDialog : public wxDialog {
 public:
  TweakParamsDialog(wxWindow* parent, edit_session* session);

  // Shows the emitter's values, except in a field the user is typing in.
  void show_current_settings();

  edit_session* session;
  const standard_emitter* emitter;
  wxTextCtrl* lifespan_ctrl;
  wxTextCtrl* direction_ctrl;  // in degrees; the emitter holds radians
  wxTextCtrl* emit_rate_ctrl;
  wxTextCtrl* speed_ctrl;
  wxTextCtrl* force_ctrl;

 private:
  // A label and its field side by side; `hint` tells the field's meaning
  // and unit.
  wxTextCtrl* add_row(wxFlexGridSizer* rows, const char* label, int id, const std::string& value,
                      const char* hint);

  void OnLifespanEnter(wxCommandEvent& event);
  void OnDirectionEnter(wxCommandEvent& event);
  void OnEmitRateEnter(wxCommandEvent& event);
  void OnSpeedEnter(wxCommandEvent& event);
  void OnForceEnter(wxCommandEvent& event);

  change_signal::subscription settings_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
