#pragma once

#include <string>

#include <wx/dialog.h>

#include "document/change_signal.h"

class wxFlexGridSizer;
class wxStaticText;
class wxTextCtrl;

namespace brismere {

class edit_session;
struct standard_emitter;

// A small modeless editor for the live emitter's numeric parameters. Enter in
// a field, or leaving a field the user has changed, writes that one value into
// the emitter as an edit that can be undone, so the running simulation uses it
// from its next step. A field takes what its setting takes (the setting
// table's kind and range, through value_from_text, as every editor does);
// other text reverts to the value in force and the line under the fields says
// why. The fields follow changes made elsewhere. Each menu choice opens a new
// one; nothing keeps it.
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
  // Why the last text was refused; empty once a value is taken.
  wxStaticText* refusal_line;

 private:
  // A label and its field side by side; `hint` tells the field's meaning
  // and unit.
  wxTextCtrl* add_row(wxFlexGridSizer* rows, const char* label, int id, const std::string& value,
                      const char* hint);

  // Commits `field`, which edits the setting keyed `key`.
  void commit(wxTextCtrl* field, const char* key);

  change_signal::subscription settings_followed_;
};

}  // namespace brismere
