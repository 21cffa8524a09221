#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include "engine/standard_emitter.h"
#include "images/gl_texture_loader.h"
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
  // it yet (GTK refuses until the frame is shown) or has no context.
  bool MakeContextCurrent();

  void SetProjection(int choice);
  void InitGL();
  void Render();

  // One frame as Render draws it, with the emitter's particles drawn by
  // `draw_particles` inside the frame's state: for comparing a drawing
  // method against the canvas's own.
  void RenderWith(const std::function<void(const std::vector<particle>&)>& draw_particles);
  // Saves what the view shows, at its size and upright, as an image file
  // whose format follows the extension of `name` (see images/image_format.h).
  // Reads the back buffer, which holds the last frame drawn; nothing is drawn
  // for the capture. Throws image_error naming `name` when the file cannot
  // be written (an existing file is then left as it was) or the view has no
  // graphics context.
  void SaveScreenshot(const std::string& name);

  // Texture names are looked up in this folder after the working folder (see
  // images/texture_location.h): the folder of the emitter file being imported.
  void SetEmitterFolder(const std::filesystem::path& folder) {
    textures.set_emitter_folder(folder);
  }
  const std::filesystem::path& EmitterFolder() const { return textures.emitter_folder(); }

  // Reads again, into the same textures, the texture files that changed on
  // disk, so that the running effect shows them, live particles included; a
  // timer does this a few times a second once the emitter runs. With
  // `every_texture` every texture is read again, and the emitter's own
  // texture is tried again when it could not be loaded before. A file that
  // cannot be read keeps the texture it had and the user is told: once per
  // change on disk, or each time every texture is asked for.
  void ReloadTextures(bool every_texture);

  // Why the last texture load failed ("<file>: <fault>"); empty after a
  // success or before any load.
  const std::string& last_texture_fault() const { return textures.last_fault(); }

  bool gl_initialised = false;
  // Null until StartEmitter; never replaced afterwards (an import assigns
  // into it), so dialogs may keep pointers to it.
  std::unique_ptr<standard_emitter> emitter;

 private:
  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnTextureWatch(wxTimerEvent& event);

  std::unique_ptr<wxGLContext> context;
  // Loads textures for the process-wide cache in this canvas's context.
  gl_texture_loader textures;
  // Polls the texture files for changes.
  wxTimer texture_watch;
  // Kept across frames so that drawing does not allocate.
  particle_batch batch;

  wxDECLARE_EVENT_TABLE();
};
