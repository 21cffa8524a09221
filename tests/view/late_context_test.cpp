#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/frame.h>

#include "document/effect_document.h"
#include "engine/default_emitter.h"
#include "tests/gui/gui_harness.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"

namespace brismere {

// A window that cannot take its context at first (here: not shown yet, as a
// slow window system may leave it) loads no texture and tells the user
// nothing; the first time its context is current, the document's texture is
// bound and the effect starts afresh, textured.
TEST(LateContext, TheTextureIsBoundOnceTheContextIsFirstCurrent) {
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  ASSERT_TRUE(gui::pump_until([] { return wxTopLevelWindows.empty(); }));
  auto* frame = new wxFrame(nullptr, wxID_ANY, "Late context", wxDefaultPosition, wxSize(320, 240));
  effect_document document(
      [](const std::string& name) { return texture_cache::instance().texture_of(name); },
      frame_loop_now());
  auto* canvas = new TestGLCanvas(frame, document);
  EXPECT_FALSE(canvas->MakeContextCurrent());
  document.advance(frame_loop_now() + std::chrono::seconds(1));
  EXPECT_FALSE(document.emitter().particles.empty());
  EXPECT_EQ(document.emitter().texture_id, 0u);
  EXPECT_TRUE(gui::shown_messages().empty());

  frame->Show();
  ASSERT_TRUE(gui::pump_until([canvas] { return canvas->gl_initialised; }));
  ASSERT_TRUE(canvas->MakeContextCurrent());
  EXPECT_EQ(document.emitter().texture_file, default_texture_file);
  EXPECT_NE(document.emitter().texture_id, 0u);
  EXPECT_TRUE(glIsTexture(document.emitter().texture_id));
  for (const particle& p : document.emitter().particles)
    EXPECT_EQ(p.sprite.texture_id, document.emitter().texture_id);
  EXPECT_TRUE(gui::shown_messages().empty());
  delete canvas;
  frame->Destroy();
}

}  // namespace brismere
