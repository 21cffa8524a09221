#pragma once

#include <wx/dialog.h>

class TestGLCanvas;

// A small modeless dialog whose one choice switches the view between the two
// zoom levels at once. Each menu choice opens a new one; nothing keeps it.
class PerspMatrixDialog : public wxDialog {
 public:
  PerspMatrixDialog(wxWindow* parent, TestGLCanvas* canvas);

  TestGLCanvas* canvas;

 private:
  void OnAspectChoice(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
