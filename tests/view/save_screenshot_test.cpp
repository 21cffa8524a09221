#include <algorithm>
#include <memory>
#include <string>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "app/my_frame.h"
#include "engine/particle.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tests/render/flat_square.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

class SaveScreenshot : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // A 4:3 view shows exactly the "8x6" box.
    ASSERT_TRUE(gui::resize_view(wxSize(400, 300)));
  }

  static pixel_image as_image(const gui::rgb_frame& frame) {
    pixel_image image(frame.width, frame.height, 3);
    image.pixels = frame.pixels;
    return image;
  }

  // Steps go on between paints: a still particle at (1, 1) that stays blue
  // all its life, drawn by a few paints.
  void paint_a_still_blue_square() {
    gui::set_up_live_emitter([](standard_emitter& emitter) {
      emitter.emit_rate = 0;
      emitter.g = 0;
      emitter.color_fun = color_map({{0.0f, {0, 0, 255, 255}}, {1.0f, {0, 0, 255, 255}}});
      emitter.particles = {square_at(1, 1, {0, 0, 255, 255})};
    });
    // The handler outlives this call: it counts into storage of its own.
    const auto paints = std::make_shared<int>(0);
    canvas->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
      ++*paints;
      event.Skip();
    });
    ASSERT_TRUE(gui::pump_until([&] { return *paints >= 3; }));
  }

  static void expect_the_blue_square(const std::string& file) {
    const pixel_image saved = imagemagick::decode(file, 3);
    // (1, 1) in the "8x6" view.
    const std::uint8_t* blue = saved.pixel(saved.width * 5 / 8, saved.height * 4 / 6);
    EXPECT_EQ(blue[0], 0);
    EXPECT_EQ(blue[1], 0);
    EXPECT_EQ(blue[2], 255);
  }

  TestGLCanvas* canvas = nullptr;
  scratch_folder folder;
};

}  // namespace

// 301 pixels make rows of 903 bytes: with OpenGL's default 4-byte packing
// every row would start one byte later than the last, and the last row would
// be cut short.
TEST_F(SaveScreenshot, AViewThreeHundredAndOnePixelsWideIsSavedWithoutSkew) {
  ASSERT_TRUE(gui::resize_view(wxSize(301, 211)));
  // Particles spread over the view give a picture in which any skew shows.
  gui::pump(gui::milliseconds(500));

  for (const char* name : {"wide.png", "wide.bmp"}) {
    SCOPED_TRACE(name);
    const gui::rgb_frame shown = gui::render_and_read_back(canvas);
    ASSERT_EQ(shown.width, 301);
    ASSERT_EQ(shown.height, 211);
    ASSERT_GT(std::count_if(shown.pixels.begin(), shown.pixels.end(),
                            [](std::uint8_t sample) { return sample > 0; }),
              100);
    canvas->SaveScreenshot(folder.file(name));
    EXPECT_TRUE(same_pixels(imagemagick::decode(folder.file(name), 3), as_image(shown)));
  }
}

TEST_F(SaveScreenshot, TheFilesTopRowIsTheTopOfTheView) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.emit_rate = 0; });
  // Red touching the top edge of the "8x6" view, green touching the bottom.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {square_at(0, 2.9f, {255, 0, 0, 255}),
                                square_at(0, -2.9f, {0, 255, 0, 255})}; });
  const gui::rgb_frame shown = gui::render_and_read_back(canvas);
  ASSERT_GT(shown.width, 0);
  const std::string file = folder.file("upright.bmp");
  canvas->SaveScreenshot(file);

  // ImageMagick lists rows from the top of the picture.
  const std::string top_first =
      imagemagick::run("convert " + imagemagick::quoted(file) + " -depth 8 rgb:-");
  ASSERT_EQ(top_first.size(), shown.pixels.size());
  const std::size_t row = std::size_t(shown.width) * 3;
  const std::size_t middle = std::size_t(shown.width / 2) * 3;
  const std::string top = top_first.substr(middle, 3);
  const std::string bottom = top_first.substr((shown.height - 1) * row + middle, 3);
  EXPECT_EQ(top, std::string("\xff\x00\x00", 3));
  EXPECT_EQ(bottom, std::string("\x00\xff\x00", 3));
}

// The capture shows the emitter as it stands: here, as the last paint drew it.
TEST_F(SaveScreenshot, SavesTheFrameTheLastPaintDrew) {
  paint_a_still_blue_square();
  const std::string file = folder.file("painted.png");
  canvas->SaveScreenshot(file);
  expect_the_blue_square(file);
}

// After a swap the back buffer's content is undefined wherever the driver flips
// pages; Mesa under Xvfb happens to keep it. Spoiling it after the last swap
// shows a capture that relies on it.
TEST_F(SaveScreenshot, TheCaptureDrawsItsFrameRatherThanTrustTheBufferAfterASwap) {
  paint_a_still_blue_square();
  ASSERT_TRUE(canvas->MakeContextCurrent());
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glClearColor(clear[0], clear[1], clear[2], clear[3]);

  const std::string file = folder.file("after_swap.png");
  canvas->SaveScreenshot(file);
  expect_the_blue_square(file);
  const pixel_image saved = imagemagick::decode(file, 3);
  const std::uint8_t* corner = saved.pixel(0, 0);
  EXPECT_EQ(corner[0], 0);
  EXPECT_EQ(corner[2], 0);
}

}  // namespace brismere
