#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/glcanvas.h>

#include "engine/standard_emitter.h"
#include "images/gl_texture_loader.h"
#include "render/frame_drawing.h"
#include "render/particle_batch.h"

// The OpenGL view that fills the main window. It owns the program's one
// rendering context and runs the frame loop: every idle event asks for a
// repaint, every paint draws the frame and swaps the buffers.
class TestGLCanvas : public wxGLCanvas {
 public:
  TestGLCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = "TestGLCanvas", const int* attrib_list = nullptr);
  ~TestGLCanvas() override;

  // Builds the default emitter. Its texture load needs the context current,
  // which GTK allows only once the frame is shown: the application calls this
  // right after showing the main window, before the first frame is drawn.
  // Without its texture the emitter runs untextured and the user is told.
  void StartEmitter();

  // Makes the canvas's context current; false while the window cannot take
  // it yet (GTK refuses until the frame is shown) or has no context. The
  // first success installs the canvas's texture loader in the texture cache.
  bool MakeContextCurrent();

  // The view's size in device pixels, which OpenGL's viewport and read-back
  // count: the client size times the display's scale factor.
  wxSize DeviceSize() const;

  // Shows the view at a zoom choice (see aspect_choices.h) from now on.
  void SetProjection(int choice);
  int projection_choice() const { return projection_choice_; }
  void InitGL();
  // Draws one frame the way every exported frame is drawn (draw_frame).
  void Render(const frame_background& background = {});

  // One frame as Render draws it, with the emitter's particles drawn by
  // `draw_particles` inside the frame's state: for comparing a drawing
  // method against the canvas's own.
  void RenderWith(const particle_drawer& draw_particles,
                  const frame_background& background = {});
  // Saves what the view shows, at its size in device pixels and upright, as
  // an image file whose format follows the extension of `name` (see
  // images/image_format.h). Draws the current frame into the back buffer and
  // reads it back without swapping. Throws image_error naming `name` when the
  // file cannot be written (an existing file is then left as it was) or the
  // view has no graphics context.
  void SaveScreenshot(const std::string& name);

  // Why the last texture load failed ("<file>: <fault>"); empty after a
  // success or before any load.
  const std::string& last_texture_fault() const { return textures.last_fault(); }

  bool gl_initialised = false;
  // Null until StartEmitter; never replaced afterwards (an import assigns
  // into it), so dialogs may keep pointers to it.
  std::unique_ptr<standard_emitter> emitter;

 private:
  // Sets OpenGL up on first use, then draws the frame into the back buffer.
  void DrawFrame();

  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);

  std::unique_ptr<wxGLContext> context;
  int projection_choice_ = 0;
  // Loads textures for the process-wide cache in this canvas's context.
  gl_texture_loader textures;
  // Kept across frames so that drawing does not allocate.
  particle_batch batch;

  wxDECLARE_EVENT_TABLE();
};
