#include "view/test_gl_canvas.h"

#include <vector>

#include <GL/gl.h>

#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/math.h>
#include <wx/toplevel.h>

#include "handles/path_marks.h"
#include "render/handle_drawing.h"
#include "render/view_mapping.h"
#include "textures/texture_cache.h"
#include "view/handle_mouse.h"
#include "view/wheel_zoom.h"
#include "images/image_error.h"
#include "images/write_image_file.h"

namespace brismere {

playback::nanoseconds frame_loop_now() {
  return std::chrono::duration_cast<playback::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

namespace {

// Often enough that a changed file shows within half a second (it is read
// once it looks the same on two polls), rarely enough to cost nothing: a
// poll is one file status query per texture.
constexpr int texture_poll_ms = 250;

}  // namespace

wxBEGIN_EVENT_TABLE(TestGLCanvas, wxGLCanvas)
  EVT_SIZE(TestGLCanvas::OnSize)
  EVT_PAINT(TestGLCanvas::OnPaint)
  EVT_ERASE_BACKGROUND(TestGLCanvas::OnEraseBackground)
  EVT_ENTER_WINDOW(TestGLCanvas::OnEnterWindow)
  EVT_IDLE(TestGLCanvas::OnIdle)
wxEND_EVENT_TABLE()

TestGLCanvas::TestGLCanvas(wxWindow* parent, effect_document& document)
    : wxGLCanvas(parent, wxID_ANY, nullptr, wxDefaultPosition, wxDefaultSize, 0, "TestGLCanvas"),
      document_(document) {
  // This toolkit build has no canvas that makes its own context.
  context = std::make_unique<wxGLContext>(this);
  if (!context->IsOK()) context.reset();
  texture_watch.Bind(wxEVT_TIMER, &TestGLCanvas::OnTextureWatch, this);
  zoom_followed_ = document_.session().on_change([this] { ShowZoom(); });
  handles_mouse = std::make_unique<handle_mouse>(*this);
  wheel = std::make_unique<wheel_zoom>(*this);
}

void TestGLCanvas::ShowZoom() {
  // Set-up loads the projection in the first paint.
  if (gl_initialised && MakeContextCurrent()) load_projection(document_.zoom());
  // A paused view is drawn only when asked.
  Refresh(false);
}

TestGLCanvas::~TestGLCanvas() {
  // Textures can only be freed while their context exists, which is now.
  texture_cache& cache = texture_cache::instance();
  if (!MakeContextCurrent()) cache.set_loader(nullptr);
  cache.release_textures();
  cache.set_loader(nullptr);
}

void TestGLCanvas::StartTextures() {
  textures_started = true;
  texture_watch.Start(texture_poll_ms);
  // The effect starts when it can first be shown, with its own texture.
  document_.restart(frame_loop_now());
  if (document_.session().bind_texture()) return;
  wxLogError("The particle texture \"%s\" could not be loaded (%s); particles are drawn "
             "untextured.",
             wxString(document_.emitter().texture_file.c_str(), wxConvFile),
             wxString(textures.last_fault().c_str(), wxConvFile));
}

void TestGLCanvas::ReloadTextures(bool every_texture) {
  if (!MakeContextCurrent()) return;
  const gl_texture_loader::reload_result reload = textures.reload_textures(every_texture);
  for (const std::string& fault : reload.faults) {
    wxLogWarning("A particle texture could not be read again (%s); the last image read from it "
                 "stays in use.",
                 wxString(fault.c_str(), wxConvFile));
  }
  if (reload.any_read || every_texture) textures_read_again.notify();
  if (!every_texture || document_.session().bind_texture()) return;
  wxLogWarning("The particle texture \"%s\" could not be loaded (%s); new particles keep the "
               "texture they had.",
               wxString(document_.emitter().texture_file.c_str(), wxConvFile),
               wxString(textures.last_fault().c_str(), wxConvFile));
}

bool TestGLCanvas::MakeContextCurrent() {
  if (!context || !IsShownOnScreen() || !SetCurrent(*context)) return false;
  // Textures load into this context, so the cache can load them from the
  // first moment it is current, even if that is long after start-up.
  texture_cache::instance().set_loader(&textures);
  if (!textures_started) StartTextures();
  return true;
}

wxSize TestGLCanvas::DeviceSize() const {
  // OpenGL counts device pixels; on a display with a scale factor a logical
  // pixel covers several of them.
  const double scale = GetContentScaleFactor();
  const wxSize client = GetClientSize();
  return wxSize(wxRound(client.x * scale), wxRound(client.y * scale));
}

void TestGLCanvas::InitGL() {
  load_projection(document_.zoom());
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
}

void TestGLCanvas::Render() {
  const particle_look look = look_of(document_.emitter());
  // The newest particles the frame can afford, taken as it starts drawing.
  const auto choose_part = [this] {
    const view_box shown = shown_view(document_.zoom());
    const wxSize device = DeviceSize();
    const double pixels_per_unit = shown.width() > 0 ? device.x / shown.width() : 0;
    drawn_part = document_.part_to_draw(shown, pixels_per_unit);
  };
  if (overdraw_shown_) {
    // Counted on black: the coverage of the same particles the effect shows.
    draw_frame(document_.emitter().particles, document_.zoom(), frame_background{},
               particle_blend::normal,
               [this, &look, &choose_part](const std::vector<particle>& particles) {
                 choose_part();
                 batch.draw_coverage(particles, look, drawn_part.first);
               });
    overdraw_ = paint_heat_over_viewport();
    return;
  }
  RenderWith([this, &look, &choose_part](const std::vector<particle>& particles) {
    choose_part();
    batch.draw(particles, look, drawn_part.first);
  });
}

void TestGLCanvas::RenderWith(const particle_drawer& draw_particles) {
  const standard_emitter& effect = document_.emitter();
  draw_frame(effect.particles, document_.zoom(), ViewBackground(), effect.blend, draw_particles);
}

frame_background TestGLCanvas::ViewBackground() const {
  return frame_background{background.r, background.g, background.b, false};
}

void TestGLCanvas::ShowOverdraw(bool shown) {
  overdraw_shown_ = shown;
  overdraw_ = {};
  // A paused view is drawn only when asked.
  Refresh(false);
}

void TestGLCanvas::DrawFrame() {
  if (!gl_initialised) {
    InitGL();
    gl_initialised = true;
  }
  Render();
}

void TestGLCanvas::DrawHandles() {
  // Each frame draws the handles of the settings in force, so a drag, an
  // undo or an editor moves them at once.
  const standard_emitter& emitter = document_.emitter();
  const emitter_path& path = document_.recording() ? document_.recorded_path() : emitter.path;
  if (const auto marks = path_marks_of(emitter, path)) draw_path(*marks, PixelInView());
  draw_handles(HandleLayout(), PixelInView());
}

handle_layout TestGLCanvas::HandleLayout() const {
  emitter_settings settings = settings_of(document_.emitter());
  if (const auto& held = document_.emitter().held_place) {
    settings.position.x += held->x;
    settings.position.y += held->y;
  }
  return layout_of(settings);
}

void TestGLCanvas::ShowHandles(bool shown) {
  handles_shown = shown;
  Refresh(false);
}

// What the view shows, as its drawing fits the zoom to the window: the
// mouse is mapped without the graphics context.
view_box TestGLCanvas::ShownView() const {
  const wxSize client = GetClientSize();
  return fitted_view(document_.zoom(), client.x, client.y);
}

view_point TestGLCanvas::ViewPointAt(const wxPoint& mouse) const {
  const wxSize client = GetClientSize();
  return view_point_at(ShownView(), client.x, client.y, mouse.x,
                       mouse.y);
}

double TestGLCanvas::PixelInView() const {
  return pixel_in_view(ShownView(), GetClientSize().x);
}

void TestGLCanvas::SaveScreenshot(const std::string& name) {
  if (!MakeContextCurrent()) throw image_error(name, "the view has no graphics context to read");
  // After a swap the back buffer's content is undefined wherever the driver
  // flips pages: the capture draws its own frame and reads it before any swap.
  DrawFrame();
  // The viewport always covers the whole drawing area, in device pixels.
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const image_size size{viewport[2], viewport[3], 3};
  std::vector<std::uint8_t> pixels(std::size_t(size.width) * size.height * 3);
  // Rows packed without padding, so a width that is not a multiple of four
  // cannot skew the picture.
  GLint alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(viewport[0], viewport[1], size.width, size.height, GL_RGB, GL_UNSIGNED_BYTE,
               pixels.data());
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);
  write_image_file(name, pixels.data(), size);
}

void TestGLCanvas::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!MakeContextCurrent()) return;
  const wxSize device = DeviceSize();
  glViewport(0, 0, device.x, device.y);
}

void TestGLCanvas::OnPaint(wxPaintEvent&) {
  // The paint DC validates the invalid region, with or without OpenGL.
  wxPaintDC dc(this);
  if (!MakeContextCurrent()) return;
  const auto started = frame_loop_now();
  DrawFrame();
  if (handles_shown) DrawHandles();
  SwapBuffers();
  document_.frame_drawn(frame_loop_now() - started, drawn_part);
  // GTK sends no further idle event after a paint unless something else
  // happens, which would freeze the frame loop after a few frames; asking
  // for exactly one more keeps idle events and paints alternating one for
  // one. Paused or minimised, none is asked for: the loop rests until a
  // command or the window system asks for a frame.
  if (Running()) wxWakeUpIdle();
}

void TestGLCanvas::OnEraseBackground(wxEraseEvent&) {
  // Never erase: the frame covers the whole view, and erasing would flicker.
}

void TestGLCanvas::OnEnterWindow(wxMouseEvent&) { SetFocus(); }

void TestGLCanvas::OnTextureWatch(wxTimerEvent&) { ReloadTextures(false); }

void TestGLCanvas::OnIdle(wxIdleEvent&) {
  if (!Running()) return;
  // As many steps as the time since the last frame calls for (none at all
  // at slow speeds on a fast display), then one frame.
  document_.advance(frame_loop_now());
  Refresh(false);
}

bool TestGLCanvas::Running() {
  if (document_.player().paused()) return false;
  const auto* window = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
  return !(window && window->IsIconized());
}

void TestGLCanvas::SetBackground(packed_color colour) {
  background = colour;
  Refresh(false);
}

}  // namespace brismere
