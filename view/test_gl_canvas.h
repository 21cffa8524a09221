#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include "engine/view_box.h"
#include "document/change_signal.h"
#include "document/effect_document.h"
#include "handles/handle_layout.h"
#include "engine/packed_color.h"
#include "render/frame_drawing.h"
#include "render/gl_texture_loader.h"
#include "render/overdraw.h"
#include "render/particle_batch.h"

namespace brismere {

class handle_mouse;
class wheel_zoom;

// The time the frame loop and the playback commands give the clock.
playback::nanoseconds frame_loop_now();

// The OpenGL view that fills the main window: it draws the effect document
// it is given and runs its frame loop. Every idle event runs the steps the
// document's clock calls for and asks for a repaint, every paint draws the
// frame and swaps the buffers. Paused or minimised, the loop stops and the
// view is drawn only when something changes it. It owns the program's one
// rendering context, so textures load here: the first time the context is
// current, the document's texture is bound, and the user is told when it
// cannot be loaded (new particles are then drawn untextured).
class TestGLCanvas : public wxGLCanvas {
 public:
  // `document` must outlive the view.
  TestGLCanvas(wxWindow* parent, effect_document& document);
  ~TestGLCanvas() override;

  effect_document& document() const { return document_; }

  // Makes the canvas's context current; false while the window cannot take
  // it yet (GTK refuses until the frame is shown) or has no context. The
  // first success installs the canvas's texture loader in the texture cache
  // and binds the document's texture.
  bool MakeContextCurrent();

  // The view's size in device pixels, which OpenGL's viewport and read-back
  // count: the client size times the display's scale factor.
  wxSize DeviceSize() const;

  void InitGL();
  // Draws one frame the way every exported frame is drawn (draw_frame), at
  // the document's zoom.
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
  // textures/texture_location.h): the folder of the emitter file being
  // imported.
  void SetEmitterFolder(const std::filesystem::path& folder) {
    textures.set_emitter_folder(folder);
  }
  const std::filesystem::path& EmitterFolder() const { return textures.emitter_folder(); }

  // Reads again, into the same textures, the texture files that changed on
  // disk, so that the running effect shows them, live particles included; a
  // timer does this a few times a second. With `every_texture` every texture
  // is read again, and the document's texture is bound again through its
  // session, so that one that could not be loaded before is used once its
  // file is there. A file that cannot be read keeps the texture it had and
  // the user is told: once per change on disk, or each time every texture is
  // asked for.
  void ReloadTextures(bool every_texture);
  // Told after ReloadTextures read any texture file again: whatever shows a
  // texture's picture shows it anew.
  change_signal textures_read_again;

  // Why the last texture load failed ("<file>: <fault>"); empty after a
  // success or before any load.
  const std::string& last_texture_fault() const { return textures.last_fault(); }

  // The handles drawn over the effect, which the mouse drags (see
  // handle_mouse.h); shown by default. Only the view shows them: never a
  // screenshot nor an exported frame.
  void ShowHandles(bool shown);
  bool HandlesShown() const { return handles_shown; }

  // The point of the view, in view units, under the mouse at `mouse` (the
  // window's own pixels), through the projection the view draws with.
  view_box ShownView() const;
  view_point ViewPointAt(const wxPoint& mouse) const;
  // How many view units one of the window's pixels covers.
  double PixelInView() const;
  // Where the handles stand now: while a path is recorded the cross is
  // where the emitter is held.
  handle_layout HandleLayout() const;

  void SetBackground(packed_color colour);
  // Neither paused nor minimised: frames follow each other.
  bool Running();
  packed_color Background() const { return background; }
  // The background as every frame of the view is drawn on it.
  frame_background ViewBackground() const;

  // Instead of the effect, how many particles cover each pixel, in the heat
  // scale of render/overdraw.h with its legend.
  void ShowOverdraw(bool shown);
  bool ShowsOverdraw() const { return overdraw_shown_; }
  // The overdraw of the last frame drawn while it was shown.
  const overdraw_figures& LastOverdraw() const { return overdraw_; }

  bool gl_initialised = false;

 private:
  // Sets OpenGL up on first use, then draws the frame into the back buffer.
  void DrawFrame();
  // The handles over the frame just drawn.
  void DrawHandles();
  // Shows the document's zoom from now on, paused or not.
  void ShowZoom();
  // The first time the context is current: textures can load from now on.
  void StartTextures();

  void OnSize(wxSizeEvent& event);
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnEnterWindow(wxMouseEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnTextureWatch(wxTimerEvent& event);

  effect_document& document_;
  // The zoom is the document's: each change shows at once.
  change_signal::subscription zoom_followed_;
  std::unique_ptr<wxGLContext> context;
  // Loads textures for the process-wide cache in this canvas's context.
  gl_texture_loader textures;
  bool textures_started = false;
  // Polls the texture files for changes.
  wxTimer texture_watch;
  // Kept across frames so that drawing does not allocate.
  particle_batch batch;
  // By the last Render: the newest particles, as many as the draw budget
  // allows.
  draw_budget::drawn_part drawn_part;
  bool handles_shown = true;
  std::unique_ptr<handle_mouse> handles_mouse;
  std::unique_ptr<wheel_zoom> wheel;
  // What the view is cleared to; alpha is not used.
  packed_color background{0, 0, 0, 255};
  bool overdraw_shown_ = false;
  overdraw_figures overdraw_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
