#include <array>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "engine/particle.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

particle particle_at(float x, float y, packed_color color, float half_size = 0.1f) {
  particle p(vector3{x, y, 0}, vector3{}, color, sprite(2 * half_size, 2 * half_size, 0, 0));
  p.age = 1;
  return p;
}

// Drawing with texture 0, which has no image: the square is its flat colour,
// so pixels can be predicted exactly.
class ParticleDrawing : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // A 4:3 view shows exactly the "8x6" box.
    ASSERT_TRUE(gui::resize_view(wxSize(400, 300)));
    gui::set_up_live_emitter([&](standard_emitter& e) {
      e.emit_rate = 0;
      e.particles.clear();
    });
  }

  // The pixel under view coordinates (x, y) in the "8x6" view.
  const std::uint8_t* pixel_at(const gui::rgb_frame& frame, double x, double y) {
    const int px = std::min(frame.width - 1, int((x + 4) / 8 * frame.width));
    const int py = std::min(frame.height - 1, int((y + 3) / 6 * frame.height));
    return frame.at(px, py);
  }

  TestGLCanvas* canvas = nullptr;
};

void expect_rgb(const std::uint8_t* pixel, int r, int g, int b) {
  // Blending at alpha 255 or 0 is exact; one unit covers the driver's rounding.
  EXPECT_NEAR(pixel[0], r, 1);
  EXPECT_NEAR(pixel[1], g, 1);
  EXPECT_NEAR(pixel[2], b, 1);
}

}  // namespace

TEST_F(ParticleDrawing, AParticleShowsItsColourAtItsPlaceAndNowhereElse) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {particle_at(1, -1, {255, 128, 0, 255})}; });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  ASSERT_GT(frame.width, 0);
  expect_rgb(pixel_at(frame, 1, -1), 255, 128, 0);
  expect_rgb(pixel_at(frame, 1.05, -0.95), 255, 128, 0);
  expect_rgb(pixel_at(frame, 1.2, -1), 0, 0, 0);
  expect_rgb(pixel_at(frame, -1, 1), 0, 0, 0);
}

TEST_F(ParticleDrawing, AlphaZeroIsInvisibleAndHalfAlphaBlendsOverWhatIsBelow) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {particle_at(0, 0, {0, 0, 255, 255}),
                                particle_at(0, 0, {255, 0, 0, 0}),
                                particle_at(2, 0, {0, 0, 255, 255}),
                                particle_at(2, 0, {255, 0, 0, 128})}; });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  expect_rgb(pixel_at(frame, 0, 0), 0, 0, 255);
  // 128/255 of red over blue.
  expect_rgb(pixel_at(frame, 2, 0), 128, 0, 127);
}

// An additive effect adds each particle's light (colour times alpha) to what
// is beneath it, whatever the order, up to full light.
TEST_F(ParticleDrawing, OverlappingAdditiveParticlesGiveTheSumOfTheirLight) {
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.blend = particle_blend::additive;
    e.particles = {particle_at(0, 0, {200, 40, 0, 128}), particle_at(0, 0, {100, 60, 255, 255}),
                   particle_at(2, 0, {255, 255, 255, 255}), particle_at(2, 0, {255, 0, 0, 255})};
  });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  // 200 x 128/255 + 100, 40 x 128/255 + 60, 0 + 255.
  expect_rgb(pixel_at(frame, 0, 0), 200, 80, 255);
  expect_rgb(pixel_at(frame, 2, 0), 255, 255, 255);
  gui::set_up_live_emitter([&](standard_emitter& e) { e.blend = particle_blend::normal; });
  expect_rgb(pixel_at(gui::render_and_read_back(canvas), 0, 0), 100, 60, 255);
}

// The overdraw view counts the particles over each pixel, whatever their
// colour or alpha: two half-overlapping squares and a stack of twenty.
TEST_F(ParticleDrawing, OverdrawCountsTheParticlesOverEachPixelInTheHeatScale) {
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.particles = {particle_at(0, 0, {255, 0, 0, 255}, 0.5f), particle_at(0.5f, 0, {0, 0, 0, 0}, 0.5f)};
    for (int i = 0; i < 20; ++i) e.particles.push_back(particle_at(2, 1, {9, 9, 9, 9}, 0.25f));
  });
  canvas->ShowOverdraw(true);
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  const overdraw_figures figures = canvas->LastOverdraw();
  canvas->ShowOverdraw(false);
  ASSERT_GT(frame.width, 0);
  const auto heat = [](int heat_class) {
    const std::uint8_t* rgb = heat_classes[heat_class].rgb;
    return std::array<int, 3>{rgb[0], rgb[1], rgb[2]};
  };
  const auto expect_heat = [&](const std::uint8_t* pixel, const std::array<int, 3>& rgb) {
    expect_rgb(pixel, rgb[0], rgb[1], rgb[2]);
  };
  expect_heat(pixel_at(frame, -0.25, 0), heat(0));
  expect_heat(pixel_at(frame, 0.25, 0), heat(1));
  expect_heat(pixel_at(frame, 0.75, 0), heat(0));
  expect_heat(pixel_at(frame, 2, 1), heat(4));
  expect_heat(pixel_at(frame, -2, 2), {0, 0, 0});
  // The legend's first and last swatches, at the bottom left.
  expect_heat(frame.at(11, 80), heat(0));
  expect_heat(frame.at(11, 16), heat(4));

  // In view units: 1.5 covered once or twice (2 layers in all), 0.25 twenty
  // times; a mean of 7 / 1.75. Pixels at the squares' edges go one way or
  // the other.
  const double pixels_a_unit = frame.width / 8.0 * frame.height / 6.0;
  EXPECT_NEAR(double(figures.covered), 1.75 * pixels_a_unit, 0.03 * pixels_a_unit);
  EXPECT_NEAR(figures.mean(), 4.0, 0.1);
  EXPECT_EQ(figures.largest, 20u);
}

TEST_F(ParticleDrawing, NewerParticlesArePaintedOverOlderOnes) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {particle_at(0, 0, {255, 0, 0, 255}),
                                particle_at(0.1f, 0, {0, 255, 0, 255})}; });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  expect_rgb(pixel_at(frame, -0.05, 0), 255, 0, 0);
  expect_rgb(pixel_at(frame, 0.05, 0), 0, 255, 0);
}

TEST_F(ParticleDrawing, APointAtFourThreeIsTheTopRightCornerOfTheEightBySixView) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {particle_at(4, 3, {255, 255, 255, 255})}; });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  expect_rgb(frame.at(frame.width - 1, frame.height - 1), 255, 255, 255);
  expect_rgb(frame.at(0, 0), 0, 0, 0);
  expect_rgb(frame.at(frame.width - 1, 0), 0, 0, 0);
  expect_rgb(frame.at(0, frame.height - 1), 0, 0, 0);
}

TEST_F(ParticleDrawing, DrawingLeavesTheMatrixColourAndEnableStateAsItFoundThem) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {particle_at(0, 0, {10, 20, 30, 40}),
                                particle_at(1, 1, {50, 60, 70, 80})}; });
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles[1].sprite.depth = 0.5f; });
  ASSERT_TRUE(canvas->MakeContextCurrent());
  glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
  gui::render_and_read_back(canvas);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.25f);
  EXPECT_FLOAT_EQ(colour[1], 0.5f);
  EXPECT_FLOAT_EQ(colour[2], 0.75f);
  GLdouble modelview[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(modelview[i], i % 5 == 0 ? 1.0 : 0.0) << i;
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  EXPECT_EQ(depth, 1);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace brismere
