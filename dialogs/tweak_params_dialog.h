#pragma once

#include <string>

#include <wx/dialog.h>

struct standard_emitter;
class wxTextCtrl;

// A small modeless editor for the live emitter's numeric parameters. Enter in
// a field writes that one value into the emitter, so the running simulation
// uses it from its next step; text that is not a number reverts to the value
// in force. Each menu choice opens a new one; nothing keeps it.
class TweakParamsDialog : public wxDialog {
 public:
  TweakParamsDialog(wxWindow* parent, standard_emitter* emitter);

  standard_emitter* emitter;
  wxTextCtrl* lifespan_ctrl;
  wxTextCtrl* direction_ctrl;  // in degrees; the emitter holds radians
  wxTextCtrl* emit_rate_ctrl;
  wxTextCtrl* speed_ctrl;
  wxTextCtrl* force_ctrl;

 private:
  wxTextCtrl* add_row(const char* label, int id, int y, const std::string& value);

  void OnLifespanEnter(wxCommandEvent& event);
  void OnDirectionEnter(wxCommandEvent& event);
  void OnEmitRateEnter(wxCommandEvent& event);
  void OnSpeedEnter(wxCommandEvent& event);
  void OnForceEnter(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
