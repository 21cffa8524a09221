#pragma once

#include <string>

#include <wx/dialog.h>

#include "document/change_signal.h"

class wxStaticBitmap;

namespace brismere {

class edit_session;
class TestGLCanvas;

// A modeless dialog listing the files of the texture folder "particle_images"
// in the working directory, with a preview of the current texture. Choosing a
// file gives it to the emitter at once, as an edit that can be undone;
// particles already alive keep theirs. The list and the preview follow the
// texture in use when it changes elsewhere, and the preview shows the
// texture's file anew when the view reads it again (a change on disk, or
// Reload Textures). Each menu choice opens a new one; nothing keeps it.
class TweakBitmapDialog : public wxDialog {
 public:
  TweakBitmapDialog(wxWindow* parent, TestGLCanvas* canvas, edit_session* session);

  // Selects and previews the texture in use; nothing is selected when it is
  // not in the folder.
  void show_current_settings();

  TestGLCanvas* canvas;
  edit_session* session;
  wxStaticBitmap* preview;

 private:
  void OnBitmapChoice(wxCommandEvent& event);

  // The texture the preview shows; empty when it shows none.
  std::string previewed_;
  change_signal::subscription settings_followed_;
  change_signal::subscription textures_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
