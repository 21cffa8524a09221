#pragma once

#include <wx/dialog.h>

class TestGLCanvas;
class wxStaticBitmap;

// A modeless dialog listing the files of the texture folder "particle_images"
// in the working directory, with a preview of the current texture. Choosing a
// file gives it to the emitter at once; particles already alive keep theirs.
// Each menu choice opens a new one; nothing keeps it.
class TweakBitmapDialog : public wxDialog {
 public:
  TweakBitmapDialog(wxWindow* parent, TestGLCanvas* canvas);

  TestGLCanvas* canvas;
  wxStaticBitmap* preview;

 private:
  void OnBitmapChoice(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
