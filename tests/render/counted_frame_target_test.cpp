// Exports draw each frame once, counting its overdraw as they draw it. The
// reference is the frame drawn twice: the picture, then the coverage alone
// as the view's overdraw draws it. Both must agree exactly, float for float
// in the picture and count for count in the figures, or an export would
// differ from what it wrote before.
#include <cstdint>
#include <cstring>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "render/counted_frame_target.h"
#include "render/frame_drawing.h"
#include "render/framebuffer_target.h"
#include "render/particle_batch.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

constexpr int width = 120;
constexpr int height = 80;
const view_box eight_by_six{-4, 4, -3, 3};

struct drawn_frame {
  std::vector<float> picture;
  overdraw_figures figures;
};

struct scene {
  const char* label;
  std::vector<particle> particles;
  particle_look look;
  particle_blend blend;
  frame_background background;
};

framebuffer_target::row_reader appending_to(std::vector<float>& picture) {
  return [&picture](int, int rows, const float* rgba) {
    picture.insert(picture.end(), rgba, rgba + std::size_t(rows) * width * 4);
  };
}

drawn_frame drawn_twice(const scene& s) {
  framebuffer_target target(width, height);
  particle_batch batch;
  drawn_frame frame;
  target.capture(
      [&] {
        draw_frame(s.particles, eight_by_six, s.background, s.blend,
                   [&](const std::vector<particle>& particles) { batch.draw(particles, s.look); });
      },
      appending_to(frame.picture));
  target.capture(
      [&] {
        draw_frame(s.particles, eight_by_six, frame_background{}, particle_blend::normal,
                   [&](const std::vector<particle>& particles) {
                     batch.draw_coverage(particles, s.look);
                   });
      },
      [&](int, int rows, const float* rgba) {
        frame.figures.add(count_overdraw(rgba, std::size_t(rows) * width, 4));
      });
  return frame;
}

drawn_frame drawn_once(counted_frame_target& target, const scene& s) {
  drawn_frame frame;
  frame.figures = target.draw(s.particles, s.look, eight_by_six, s.background, s.blend,
                              appending_to(frame.picture));
  return frame;
}

particle square(float x, float y, float size, std::uint32_t texture, packed_color color,
                std::uint16_t picture = 0) {
  particle p(vector3{x, y, 0}, vector3{}, color, sprite(size, size, texture, 0));
  p.age = 1;
  p.picture = picture;
  return p;
}

// Four by four texels, the odd ones fully transparent: a flipbook of two by
// two pictures whose every picture has holes.
class holed_texture {
 public:
  holed_texture() {
    std::vector<std::uint8_t> rgba;
    for (int texel = 0; texel < 16; ++texel)
      rgba.insert(rgba.end(), {std::uint8_t(40 * (texel % 4)), 200, std::uint8_t(15 * texel),
                               std::uint8_t((texel + texel / 4) % 2 ? 0 : 255)});
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  }
  ~holed_texture() { glDeleteTextures(1, &name); }
  GLuint name = 0;
};

class CountedFrameTarget : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->MakeContextCurrent());
  }

  // The document's effect (its own texture) run `steps` steps from its start.
  static scene running_effect(const char* label, const standard_emitter& effect, int steps,
                              particle_blend blend, const frame_background& background) {
    standard_emitter copy = effect;
    random_generator random;
    start_effect(copy, random);
    for (int step = 0; step < steps; ++step) copy.step(random);
    return {label, copy.particles, look_of(copy), blend, background};
  }

  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(CountedFrameTarget, APictureAndItsOverdrawAreThoseOfTheFrameDrawnTwice) {
  const standard_emitter& effect = canvas->document().emitter();
  ASSERT_NE(effect.texture_id, 0u);
  const holed_texture holes;
  GLuint never_loaded = 0;
  glGenTextures(1, &never_loaded);
  particle_look two_by_two;
  two_by_two.frames_x = two_by_two.frames_y = 2;
  two_by_two.pictures = 4;
  two_by_two.mode = flipbook_mode::random;
  std::vector<particle> haze;
  for (int i = 0; i < 40; ++i)
    haze.push_back(square(-2 + 0.1f * float(i), 0.05f * float(i % 7), 5, 0, {220, 180, 90, 9}));
  const frame_background slate{32, 48, 64, false};

  const scene scenes[] = {
      running_effect("the document's effect", effect, 90, particle_blend::normal, {}),
      running_effect("the same additive over nothing", effect, 90, particle_blend::additive,
                     frame_background::clear()),
      {"large translucent squares stacked forty deep", haze, {}, particle_blend::normal, slate},
      {"a flipbook whose pictures have transparent texels",
       {square(-2, 0, 3, holes.name, {255, 255, 255, 255}, 1),
        square(-1, 0.5f, 3, holes.name, {255, 128, 64, 200}, 2),
        square(0, -0.5f, 3, holes.name, {90, 255, 255, 120}, 3)},
       two_by_two, particle_blend::normal, frame_background::clear()},
      {"textures without a picture, drawn as no texture",
       {square(-1, 0, 2, 0, {255, 0, 0, 160}), square(0, 0, 2, never_loaded, {0, 0, 255, 160})},
       {}, particle_blend::additive, slate},
      {"no particle", {}, {}, particle_blend::normal, slate},
  };
  counted_frame_target target(width, height);
  for (const scene& s : scenes) {
    SCOPED_TRACE(s.label);
    const drawn_frame reference = drawn_twice(s);
    const drawn_frame once = drawn_once(target, s);
    // Each scene but the empty one puts particles in sight.
    EXPECT_EQ(reference.figures.covered > 0, !s.particles.empty());
    ASSERT_EQ(once.picture.size(), reference.picture.size());
    EXPECT_EQ(std::memcmp(once.picture.data(), reference.picture.data(),
                          once.picture.size() * sizeof(float)),
              0);
    EXPECT_EQ(once.figures.covered, reference.figures.covered);
    EXPECT_EQ(once.figures.layers, reference.figures.layers);
    EXPECT_EQ(once.figures.largest, reference.figures.largest);
  }
  glDeleteTextures(1, &never_loaded);
}

// The count is the particles', whatever their alpha: where forty squares
// lie over each other, forty, though a third of them are invisible; where
// nothing is, no pixel.
TEST_F(CountedFrameTarget, CountsEveryParticleOverAPixelWhateverItsAlpha) {
  std::vector<particle> stack;
  for (int i = 0; i < 40; ++i) stack.push_back(square(0, 0, 1, 0, {255, 255, 255, std::uint8_t(i % 3)}));
  counted_frame_target target(width, height);
  const overdraw_figures stacked =
      target.draw(stack, {}, eight_by_six, {}, particle_blend::normal, [](int, int, const float*) {});
  // A unit square of the 8x6 view covers 15 x 13.3 pixels.
  EXPECT_EQ(stacked.largest, 40u);
  EXPECT_GE(stacked.covered, 15u * 13u);
  EXPECT_LE(stacked.covered, 15u * 14u);
  EXPECT_EQ(stacked.layers, stacked.covered * 40);
  const overdraw_figures empty =
      target.draw({}, {}, eight_by_six, {}, particle_blend::normal, [](int, int, const float*) {});
  EXPECT_EQ(empty.covered, 0u);
  EXPECT_EQ(empty.largest, 0u);
}

}  // namespace brismere
