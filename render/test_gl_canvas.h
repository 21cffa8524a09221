#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include "engine/packed_color.h"
#include "engine/playback.h"
#include "engine/standard_emitter.h"
#include "images/gl_texture_loader.h"
#include "render/frame_drawing.h"
#include "render/particle_batch.h"

namespace brismere {

// The OpenGL view that fills the main window. It owns the program's one
// rendering context and runs the frame loop: every idle event runs the steps
// the simulation clock calls for and asks for a repaint, every paint draws
// the frame and swaps the buffers. Paused or minimised, the loop stops and
// the view is drawn only when something changes it.
// The time the frame loop and the playback commands give the clock.
playback::nanoseconds frame_loop_now();

class TestGLCanvas : public wxGLCanvas {
 public:
  TestGLCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0,
               const wxString& name = "TestGLCanvas", const int* attrib_list = nullptr);
  ~TestGLCanvas() override;

  // Builds the default emitter and starts playback afresh. Its texture load needs the context current,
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
  void Render();

  // One frame as Render draws it, with the emitter's particles drawn by
  // `draw_particles` inside the frame's state: for comparing a drawing
  // method against the canvas's own.
  void RenderWith(const particle_drawer& draw_particles);
  // Saves what the view shows, at its size in device pixels and upright, as
  // an image file whose format follows the extension of `name` (see
  // images/image_format.h). Draws the current frame into the back buffer and
  // reads it back without swapping. Throws image_error naming `name` when the
  // file cannot be written (an existing file is then left as it was) or the
  // view has no graphics context.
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

  // Playback commands; each shows its result at once, paused or not.
  void TogglePause();
  // Pauses if running, then runs exactly one step.
  void StepOnce();
  // Drops every particle and replays the effect from a fresh start.
  void RestartPlayback();
  // One of playback_speeds.
  void SetSpeed(int steps_per_second);
  void SetBackground(packed_color colour);
  // Neither paused nor minimised: frames follow each other.
  bool Running();
  packed_color Background() const { return background; }
  // The background as every frame of the view is drawn on it.
  frame_background ViewBackground() const;

  // Runs the emitter by the simulation clock; its figures are the status
  // bar's.
  playback player{frame_loop_now()};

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
  void OnTextureWatch(wxTimerEvent& event);

  std::unique_ptr<wxGLContext> context;
  int projection_choice_ = 0;
  // Loads textures for the process-wide cache in this canvas's context.
  gl_texture_loader textures;
  // Polls the texture files for changes.
  wxTimer texture_watch;
  // Kept across frames so that drawing does not allocate.
  particle_batch batch;
  // By the last Render: the newest particles, as many as playback allows.
  std::size_t particles_drawn = 0;
  // What the view is cleared to; alpha is not used.
  packed_color background{0, 0, 0, 255};

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
