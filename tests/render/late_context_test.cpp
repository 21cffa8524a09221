#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "render/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

// A window that cannot take its context when the emitter starts (here: not
// shown yet, as a slow window system may leave it) runs untextured at first;
// textures chosen or imported once its context is current must still load.
TEST(LateContext, TexturesLoadOnceTheContextIsFirstCurrent) {
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  ASSERT_TRUE(gui::pump_until([] { return wxTopLevelWindows.empty(); }));
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Late context", wxDefaultPosition, wxSize(320, 240));
  auto* canvas = new TestGLCanvas(frame);
  canvas->StartEmitter();
  ASSERT_NE(canvas->emitter, nullptr);
  EXPECT_EQ(canvas->emitter->texture_id, 0u);
  EXPECT_EQ(gui::shown_messages().size(), 1u);

  frame->Show();
  ASSERT_TRUE(gui::pump_until([canvas] { return canvas->gl_initialised; }));
  ASSERT_TRUE(canvas->MakeContextCurrent());
  EXPECT_NO_THROW(canvas->emitter->set_texture("particle_images\\ring.rgb"));
  EXPECT_NE(canvas->emitter->texture_id, 0u);
  EXPECT_TRUE(glIsTexture(canvas->emitter->texture_id));
  frame->Destroy();
}

}  // namespace brismere
