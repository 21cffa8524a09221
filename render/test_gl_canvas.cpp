#include "render/test_gl_canvas.h"

#include <vector>

#include <GL/gl.h>

#include <wx/dcclient.h>
#include <wx/log.h>

#include "engine/default_emitter.h"
#include "engine/image_open_failed.h"
#include "engine/texture_cache.h"
#include "images/image_error.h"
#include "images/write_image_file.h"
#include "render/aspect_choices.h"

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

TestGLCanvas::TestGLCanvas(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           long style, const wxString& name, const int* attrib_list)
    : wxGLCanvas(parent, id, attrib_list, pos, size, style, name) {
  // This toolkit build has no canvas that makes its own context.
  context = std::make_unique<wxGLContext>(this);
  if (!context->IsOK()) context.reset();
  texture_watch.Bind(wxEVT_TIMER, &TestGLCanvas::OnTextureWatch, this);
}

TestGLCanvas::~TestGLCanvas() {
  // Textures can only be freed while their context exists, which is now.
  texture_cache& cache = texture_cache::instance();
  if (!MakeContextCurrent()) cache.set_loader(nullptr);
  cache.release_textures();
  cache.set_loader(nullptr);
}

void TestGLCanvas::StartEmitter() {
  if (MakeContextCurrent()) texture_cache::instance().set_loader(&textures);
  try {
    emitter = std::make_unique<standard_emitter>(make_default_emitter());
  } catch (const oxel::oxel_error::image_open_failed& file) {
    emitter = std::make_unique<standard_emitter>(make_untextured_default_emitter());
    wxLogError("The particle texture \"%s\" could not be loaded (%s); particles are drawn "
               "untextured.",
               wxString(file), textures.last_fault().empty() ? wxString("no graphics context")
                                                             : wxString(textures.last_fault()));
  }
  texture_watch.Start(texture_poll_ms);
}

void TestGLCanvas::ReloadTextures(bool every_texture) {
  if (!MakeContextCurrent()) return;
  for (const std::string& fault : textures.reload_textures(every_texture)) {
    wxLogWarning("A particle texture could not be read again (%s); the last image read from it "
                 "stays in use.",
                 wxString(fault.c_str(), wxConvFile));
  }
  if (!every_texture || !emitter) return;
  try {
    emitter->set_texture(emitter->texture_file);
  } catch (const oxel::oxel_error::image_open_failed& file) {
    wxLogWarning("The particle texture \"%s\" could not be loaded (%s); new particles keep the "
                 "texture they had.",
                 wxString(file.c_str(), wxConvFile), wxString(textures.last_fault().c_str(), wxConvFile));
  }
}

bool TestGLCanvas::MakeContextCurrent() {
  return context && IsShownOnScreen() && SetCurrent(*context);
}

void TestGLCanvas::SetProjection(int choice) {
  const ortho_box box = projection_for_choice(choice);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(box.left, box.right, box.bottom, box.top, box.near_plane, box.far_plane);
  glMatrixMode(GL_MODELVIEW);
}

void TestGLCanvas::InitGL() {
  SetProjection(0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
}

void TestGLCanvas::Render() {
  RenderWith([this](const std::vector<particle>& particles) { batch.draw(particles); });
}

void TestGLCanvas::RenderWith(
    const std::function<void(const std::vector<particle>&)>& draw_particles) {
  // The clear colour is never set: the background is OpenGL's default black.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  if (emitter) draw_particles(emitter->particles);
  glPopAttrib();
}

void TestGLCanvas::SaveScreenshot(const std::string& name) {
  if (!MakeContextCurrent()) throw image_error(name, "the view has no graphics context to read");
  // The viewport always covers the whole drawing area.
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
  const wxSize client = GetClientSize();
  if (MakeContextCurrent()) glViewport(0, 0, client.x, client.y);
}

void TestGLCanvas::OnPaint(wxPaintEvent&) {
  // The paint DC validates the invalid region, with or without OpenGL.
  wxPaintDC dc(this);
  if (!MakeContextCurrent()) return;
  if (!gl_initialised) {
    InitGL();
    gl_initialised = true;
  }
  Render();
  SwapBuffers();
  // GTK sends no further idle event after a paint unless something else
  // happens, which would freeze the simulation after a few frames; asking
  // for exactly one more keeps steps and paints alternating one for one.
  wxWakeUpIdle();
}

void TestGLCanvas::OnEraseBackground(wxEraseEvent&) {
  // Never erase: the frame covers the whole view, and erasing would flicker.
}

void TestGLCanvas::OnEnterWindow(wxMouseEvent&) { SetFocus(); }

void TestGLCanvas::OnTextureWatch(wxTimerEvent&) { ReloadTextures(false); }

void TestGLCanvas::OnIdle(wxIdleEvent&) {
  if (emitter) emitter->step();
  Refresh(false);
}
