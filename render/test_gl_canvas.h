#pragma once

#include <memory>

#include <wx/glcanvas.h>

// The OpenGL view that fills the main window. It owns the program's one
// rendering context and runs the frame loop: every idle event asks for a
// repaint, every paint draws the frame and swaps the buffers.
class TestGLCanvas : public wxGLCanvas {
 public:
  TestGLCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = "TestGLCanvas", const int* attrib_list = nullptr);
  ~TestGLCanvas() override;

  // Makes the canvas's context current; false while the window cannot take
  // it yet (GTK refuses until the frame is shown) or has no context.
  bool MakeContextCurrent();

  void SetProjection(int choice);
  void InitGL();
  void Render();

  bool gl_initialised = false;

 private:
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);

  std::unique_ptr<wxGLContext> context;

  wxDECLARE_EVENT_TABLE();
};
