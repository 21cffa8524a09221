#include <algorithm>
#include <cstdlib>
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"
#include "tests/render/flat_square.h"

namespace brismere {

namespace {

// This binary's windows are drawn at twice the scale, as on a HiDPI display.
// GTK reads the variable when it starts, after static initialisation.
const bool doubled_scale = setenv("GDK_SCALE", "2", 1) == 0;

const packed_color red{255, 0, 0, 255};
const packed_color green{0, 255, 0, 255};

bool is_colour(const std::uint8_t* pixel, const packed_color& colour) {
  return pixel[0] == colour.r && pixel[1] == colour.g && pixel[2] == colour.b;
}

}  // namespace

// Red touching the top-right corner of the view, green the bottom-left:
// drawn with a viewport in logical pixels, both would sit in the bottom-left
// quarter of the canvas. The "8x6" zoom fits inside the view, which shows
// more of the scene along its longer side.
TEST(HiDpiView, TheViewFillsTheCanvasAndScreenshotsHoldEveryDevicePixel) {
  ASSERT_TRUE(doubled_scale);
  TestGLCanvas* canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->GetContentScaleFactor(), 2.0);
  const wxSize client = canvas->GetClientSize();
  const int width = client.x * 2;
  const int height = client.y * 2;
  EXPECT_EQ(canvas->DeviceSize(), wxSize(width, height));

  const float half_width = std::max(4.0f, 3.0f * client.x / client.y);
  const float half_height = std::max(3.0f, 4.0f * client.y / client.x);
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles = {square_at(half_width - 0.15f, half_height - 0.15f, red),
                   square_at(0.15f - half_width, 0.15f - half_height, green)};
  });
  ASSERT_TRUE(canvas->MakeContextCurrent());
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], width);
  EXPECT_EQ(viewport[3], height);

  // The whole drawable, whatever the viewport.
  canvas->Render();
  std::string pixels(std::size_t(width) * height * 3, '\0');
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  const auto at = [&](int x, int y) {
    return reinterpret_cast<const std::uint8_t*>(&pixels[(std::size_t(y) * width + x) * 3]);
  };
  EXPECT_TRUE(is_colour(at(width - 2, height - 2), red));
  EXPECT_TRUE(is_colour(at(1, 1), green));

  scratch_folder folder;
  const std::string file = folder.file("hidpi.png");
  canvas->SaveScreenshot(file);
  const pixel_image saved = imagemagick::decode(file, 3);
  ASSERT_EQ(saved.width, width);
  ASSERT_EQ(saved.height, height);
  EXPECT_TRUE(is_colour(saved.pixel(width - 2, height - 2), red));
  EXPECT_TRUE(is_colour(saved.pixel(1, 1), green));
}

}  // namespace brismere
