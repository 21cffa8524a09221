#pragma once

#include <wx/dialog.h>

#include "document/change_signal.h"

namespace brismere {

class edit_session;

// A small modeless dialog whose one choice sets the effect's zoom to one of
// the named presets at once, as an edit that can be undone. The choice shows
// the zoom in effect, also after a change made elsewhere, and neither preset
// while the zoom lies between them. Each menu choice opens
// a new one; nothing keeps it.
class PerspMatrixDialog : public wxDialog {
 public:
  PerspMatrixDialog(wxWindow* parent, edit_session* session);

  // Selects the zoom in effect.
  void show_current_settings();

  edit_session* session;

 private:
  void OnAspectChoice(wxCommandEvent& event);

  change_signal::subscription settings_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
