// The canvas draws particles in batches; the immediate-mode loop states the
// picture plainly. These tests hold the batches to that picture and to the
// OpenGL state the loop leaves behind.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/particle.h"
#include "engine/particle_look.h"
#include "engine/spare_room.h"
#include "engine/random_generator.h"
#include "textures/texture_cache.h"
#include "render/particle_batch.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tools/reference_drawing/immediate_particle_drawing.h"

namespace brismere {

namespace {

particle make_particle(float x, float y, float size, std::uint32_t texture, packed_color color,
                       float depth = 0) {
  particle p(vector3{x, y, 0}, vector3{}, color, sprite(size, size, texture, depth));
  p.age = 1;
  return p;
}

// Every particle, batched as the view batches them. The view itself leaves
// the oldest out of a frame it cannot afford, which on a loaded machine it
// may well judge this one to be; that cut is held to the loop on its own
// (DrawingFromALaterParticleLooksAsTheLoopOverTheNewestOnes).
gui::rgb_frame batched_frame(TestGLCanvas* canvas) {
  particle_batch batch;
  return gui::draw_and_read_back(canvas, [&] {
    canvas->RenderWith([&](const std::vector<particle>& all) {
      batch.draw(all, look_of(canvas->document().emitter()));
    });
  });
}

gui::rgb_frame reference_frame(TestGLCanvas* canvas) {
  return gui::draw_and_read_back(canvas, [canvas] { canvas->RenderWith(draw_particles_immediate); });
}

// Both paths hand OpenGL the same corners, colours and texture coordinates,
// but along different routes: the loop's corners are moved by a translated
// matrix, the batch's were moved on the CPU, so the projected positions can
// differ in the last bit of a float, and the loop's byte colour goes through
// the current colour while the batch's is fetched from the array. That moves
// the interpolated colour and texture coordinate by a hair, which can turn a
// rounding to 8 bits the other way: one unit in a channel, never more. A
// misplaced corner, a wrong texture, colour or drawing order gives far more.
testing::AssertionResult same_picture(const gui::rgb_frame& batched,
                                      const gui::rgb_frame& reference) {
  if (batched.width != reference.width || batched.height != reference.height ||
      batched.width == 0) {
    return testing::AssertionFailure() << "frames of different or no size";
  }
  std::size_t lit = 0;
  for (std::uint8_t sample : reference.pixels) lit += sample > 8;
  if (lit < 1000) return testing::AssertionFailure() << "the reference frame is nearly black";
  std::size_t differing = 0;
  int worst = 0, worst_x = 0, worst_y = 0;
  for (int y = 0; y < batched.height; ++y) {
    for (int x = 0; x < batched.width; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int difference = std::abs(int(batched.at(x, y)[c]) - int(reference.at(x, y)[c]));
        if (difference > 1) ++differing;
        if (difference > worst) worst = difference, worst_x = x, worst_y = y;
      }
    }
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " samples differ by more than one unit; the "
                                     << "worst by " << worst << " at (" << worst_x << ", "
                                     << worst_y << ") from the bottom left";
}

class BatchedDrawing : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // A 4:3 view shows exactly the "8x6" box.
    ASSERT_TRUE(gui::resize_view(wxSize(400, 300)));
    ASSERT_TRUE(canvas->MakeContextCurrent());
    dot = texture_cache::instance().lookup("particle_images\\particle8.rgb");
    ring = texture_cache::instance().lookup("particle_images\\ring.rgb");
    ASSERT_NE(dot, ring);
    gui::set_up_live_emitter([&](standard_emitter& e) {
      e.emit_rate = 0;
      e.particles.clear();
    });
  }

  TestGLCanvas* canvas = nullptr;
  std::uint32_t dot = 0;
  std::uint32_t ring = 0;
};

}  // namespace

TEST_F(BatchedDrawing, HandMadeScenesLookAsTheImmediateLoopDrawsThem) {
  // Positions and sizes are multiples of 1/16 so that both paths start from
  // exactly the same corners.
  const packed_color opaque_white{255, 255, 255, 255};
  const packed_color half_red{255, 40, 40, 128};
  const packed_color faint_green{30, 255, 60, 37};
  const packed_color invisible{255, 255, 0, 0};
  struct scene_case {
    const char* label;
    std::vector<particle> particles;
    float zoom;
  };
  const scene_case cases[] = {
      {"mixed textures in runs and singly",
       {make_particle(-2, 1, 1.5f, dot, opaque_white), make_particle(-1.5f, 1, 1.5f, dot, half_red),
        make_particle(-1, 1, 1.5f, ring, faint_green), make_particle(-0.5f, 1, 1.5f, dot, opaque_white),
        make_particle(0, 1, 1.5f, ring, half_red), make_particle(0.5f, 1, 1.5f, ring, opaque_white),
        make_particle(1, 1, 1.5f, 0, faint_green), make_particle(1.5f, 1, 1.5f, dot, half_red)},
       8},
      {"overlaps in both orders",
       {make_particle(-1, -1, 2, dot, {255, 0, 0, 200}), make_particle(-0.5f, -1, 2, ring, {0, 0, 255, 200}),
        make_particle(1, -1, 2, ring, {0, 0, 255, 200}), make_particle(1.5f, -1, 2, dot, {255, 0, 0, 200})},
       8},
      {"alpha 0 and 255 over each other",
       {make_particle(0, 0, 2.5f, ring, opaque_white), make_particle(0, 0, 2.5f, dot, invisible),
        make_particle(0.75f, 0.25f, 1, 0, {0, 255, 255, 255}), make_particle(0.75f, 0.25f, 1, dot, invisible)},
       8},
      // Nothing is depth-tested, so depth shows only where it takes a
      // particle out of the view's depth range (z from -2 to 1) or back in.
      {"lifted by depth and moved along z",
       {make_particle(-1, 0, 2, dot, opaque_white, 0.5f), make_particle(0, 0, 2, ring, half_red, -1.25f),
        make_particle(-2, -1, 2, ring, opaque_white, 1.5f),
        [&] {
          particle p = make_particle(1, 0, 2, dot, faint_green, 1.5f);
          p.position.z = -1;
          return p;
        }()},
       8},
      {"across the edges of the view",
       {make_particle(4, 3, 1, dot, opaque_white), make_particle(-4, 0.5f, 1.5f, ring, half_red),
        make_particle(0.25f, -3, 2, dot, opaque_white), make_particle(3.9375f, -2.9375f, 0.5f, 0, half_red),
        make_particle(0, 0, 1, ring, opaque_white)},
       8},
      {"in the 4x3 view",
       {make_particle(-1, 0, 1.5f, dot, opaque_white), make_particle(-0.5f, 0.25f, 1.5f, ring, half_red),
        make_particle(2, 1.5f, 1, dot, opaque_white)},
       4},
  };
  for (const scene_case& c : cases) {
    SCOPED_TRACE(c.label);
    gui::set_up_live_emitter([&](standard_emitter& e) { e.zoom = c.zoom; });
    gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = c.particles; });
    EXPECT_TRUE(same_picture(batched_frame(canvas), reference_frame(canvas)));
  }
}

TEST_F(BatchedDrawing, ARunningEmitterLooksAsTheImmediateLoopDrawsIt) {
  // Many particles with the corners the simulation makes, from two textures
  // that alternate in runs of several particles.
  gui::set_up_live_emitter([this](standard_emitter& e) {
    e.emit_rate = 40;
    e.lifespan = 100;
    random_generator random;
    for (int step = 0; step < 120; ++step) {
      e.texture_id = (step / 3) % 2 ? ring : dot;
      e.step(random);
    }
  });
  ASSERT_GT(canvas->document().emitter().particles.size(), 3000u);
  EXPECT_TRUE(same_picture(batched_frame(canvas), reference_frame(canvas)));
}

namespace {

// What drawing may leave changed, read back from OpenGL.
struct gl_state {
  std::array<GLfloat, 16> modelview;
  GLint modelview_depth, attrib_depth, client_attrib_depth, matrix_mode;
  std::array<GLfloat, 4> colour;
  std::array<GLfloat, 4> texture_coordinate;
  std::array<GLboolean, 9> enabled;
  std::array<GLvoid*, 3> array_pointers;
  GLint bound_texture;

  static gl_state read() {
    gl_state s{};
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelview.data());
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelview_depth);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attrib_depth);
    glGetIntegerv(GL_CLIENT_ATTRIB_STACK_DEPTH, &s.client_attrib_depth);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrix_mode);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, s.texture_coordinate.data());
    const GLenum caps[] = {GL_BLEND,        GL_TEXTURE_2D,          GL_LIGHTING,
                           GL_DEPTH_TEST,   GL_CULL_FACE,           GL_VERTEX_ARRAY,
                           GL_COLOR_ARRAY,  GL_TEXTURE_COORD_ARRAY, GL_NORMAL_ARRAY};
    for (std::size_t i = 0; i < s.enabled.size(); ++i) s.enabled[i] = glIsEnabled(caps[i]);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &s.array_pointers[0]);
    glGetPointerv(GL_COLOR_ARRAY_POINTER, &s.array_pointers[1]);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &s.array_pointers[2]);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.bound_texture);
    return s;
  }
};

void expect_same_state(const gl_state& actual, const gl_state& expected) {
  EXPECT_EQ(actual.modelview, expected.modelview);
  EXPECT_EQ(actual.modelview_depth, expected.modelview_depth);
  EXPECT_EQ(actual.attrib_depth, expected.attrib_depth);
  EXPECT_EQ(actual.client_attrib_depth, expected.client_attrib_depth);
  EXPECT_EQ(actual.matrix_mode, expected.matrix_mode);
  EXPECT_EQ(actual.colour, expected.colour);
  EXPECT_EQ(actual.texture_coordinate, expected.texture_coordinate);
  EXPECT_EQ(actual.enabled, expected.enabled) << "blend, texture, lighting, depth test, culling, "
                                                 "vertex, colour, texture and normal arrays";
  EXPECT_EQ(actual.array_pointers, expected.array_pointers);
  EXPECT_EQ(actual.bound_texture, expected.bound_texture);
}

}  // namespace

TEST_F(BatchedDrawing, RenderLeavesTheStateAsTheImmediateLoopDoes) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {make_particle(0, 0, 1, ring, {10, 20, 30, 40}),
                                make_particle(1, 1, 1, dot, {50, 60, 70, 80}, 0.5f),
                                make_particle(1, 0, 1, ring, {90, 100, 110, 120})}; });
  // A caller's own array settings must survive as well as the defaults.
  const std::array<GLfloat, 3> callers_vertices{};
  struct start_case {
    const char* label;
    bool callers_array;
  };
  for (const start_case& c : {start_case{"default client state", false},
                              start_case{"a vertex array of the caller's", true}}) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(canvas->MakeContextCurrent());
    if (c.callers_array) {
      glEnableClientState(GL_VERTEX_ARRAY);
      glVertexPointer(3, GL_FLOAT, 0, callers_vertices.data());
    }
    glColor4f(0.25f, 0.5f, 0.75f, 1.0f);
    glTexCoord2f(0.125f, 0.375f);
    glBindTexture(GL_TEXTURE_2D, 0);
    const gl_state before = gl_state::read();

    gui::render_and_read_back(canvas);
    const gl_state after_batch = gl_state::read();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glBindTexture(GL_TEXTURE_2D, 0);
    gui::draw_and_read_back(canvas, [&] { canvas->RenderWith(draw_particles_immediate); });
    const gl_state after_reference = gl_state::read();

    // The loop leaves the last particle's texture bound; everything else as it was.
    EXPECT_EQ(after_reference.bound_texture, GLint(ring));
    gl_state expected = before;
    expected.bound_texture = after_reference.bound_texture;
    expect_same_state(after_reference, expected);
    expect_same_state(after_batch, expected);

    glDisableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, nullptr);
  }
}

namespace {

// A texture of four coloured quadrants: red top left, green top right, blue
// bottom left, white bottom right. A plain PPM, written here byte by byte,
// stores its top row first: the file's own definition of up, independent of
// any of our encoders.
std::uint32_t quadrants_texture() {
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     ("brismere_quadrants_" + std::to_string(getpid()) + ".ppm");
  {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n4 4\n255\n";
    const char top[] = "\xff\x00\x00\xff\x00\x00\x00\xff\x00\x00\xff\x00";
    const char bottom[] = "\x00\x00\xff\x00\x00\xff\xff\xff\xff\xff\xff\xff";
    for (int row = 0; row < 4; ++row) out.write(row < 2 ? top : bottom, 12);
  }
  const std::uint32_t texture = texture_cache::instance().lookup(file.string());
  std::filesystem::remove(file);
  return texture;
}

}  // namespace

TEST_F(BatchedDrawing, TheTexturesTopRowIsDrawnAtTheTopOfTheSquare) {
  const std::uint32_t texture = quadrants_texture();
  // Four view units across, centred: the quadrants' middles are a unit from the centre.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = {make_particle(0, 0, 4, texture, {255, 255, 255, 255})}; });

  struct path_case {
    const char* label;
    gui::rgb_frame (*draw)(TestGLCanvas*);
  };
  for (const path_case& path : {path_case{"batched", batched_frame},
                                path_case{"immediate", reference_frame}}) {
    SCOPED_TRACE(path.label);
    const gui::rgb_frame frame = path.draw(canvas);
    ASSERT_GT(frame.width, 0);
    struct quadrant {
      const char* name;
      double x, y;
      std::array<int, 3> rgb;
    };
    for (const quadrant& q : {quadrant{"top left", -1, 1, {255, 0, 0}},
                              quadrant{"top right", 1, 1, {0, 255, 0}},
                              quadrant{"bottom left", -1, -1, {0, 0, 255}},
                              quadrant{"bottom right", 1, -1, {255, 255, 255}}}) {
      SCOPED_TRACE(q.name);
      // The "8x6" view: x from -4 to 4, y from -3 to 3, rows from the bottom.
      const std::uint8_t* pixel =
          frame.at(int((q.x + 4) / 8 * frame.width), int((q.y + 3) / 6 * frame.height));
      // Linear filtering blends only near the texel borders, far from here.
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(pixel[c], q.rgb[c], 1) << "channel " << c;
    }
  }
}

// A turned particle turns its picture with it, and a flipbook's particle
// shows only its own picture of the grid, upright: the quadrants of the
// same image, taken as a grid of two by two pictures or turned.
TEST_F(BatchedDrawing, TurnedQuadsAndFlipbookPicturesShowTheirPartOfTheTextureUpright) {
  const std::uint32_t texture = quadrants_texture();
  const std::array<int, 3> red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
  struct look_case {
    const char* label;
    std::function<void(standard_emitter&, particle&)> set_up;
    // What the top left, top right, bottom left and bottom right of the
    // square in the view show.
    std::array<std::array<int, 3>, 4> shown;
  };
  // A grid of two by two pictures, the particle showing `picture`.
  const auto picture_of_two_by_two = [](std::uint16_t picture) {
    return [picture](standard_emitter& e, particle& p) {
      e.frames_x = e.frames_y = 2;
      e.frame_mode = flipbook_mode::random;
      p.picture = picture;
    };
  };
  const look_case cases[] = {
      {"a quarter turn counter-clockwise", [](standard_emitter&, particle& p) { p.rotation = float(M_PI / 2); },
       {green, white, red, blue}},
      {"aligned to a velocity pointing down",
       [](standard_emitter& e, particle& p) {
         e.align = true;
         p.velocity = vector3{0, -0.01f, 0};
       },
       {blue, red, white, green}},
      {"the second picture of a two by two grid", picture_of_two_by_two(1), {green, green, green, green}},
      {"the third picture, a row down", picture_of_two_by_two(2), {blue, blue, blue, blue}},
  };
  for (const look_case& c : cases) {
    SCOPED_TRACE(c.label);
    gui::set_up_live_emitter([&](standard_emitter& e) {
      e.align = false;
      e.frames_x = e.frames_y = 1;
      particle p = make_particle(0, 0, 4, texture, {255, 255, 255, 255});
      c.set_up(e, p);
      e.particles = {p};
    });
    const gui::rgb_frame frame = batched_frame(canvas);
    const double places[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int q = 0; q < 4; ++q) {
      const std::uint8_t* pixel = frame.at(int((places[q][0] + 4) / 8 * frame.width),
                                           int((places[q][1] + 3) / 6 * frame.height));
      // Linear filtering between mipmap levels lets a flipbook cell take in a
      // trace of its neighbour at its edges: two levels here.
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(pixel[ch], c.shown[q][ch], 2) << "corner " << q;
    }
  }
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.align = false;
    e.frames_x = e.frames_y = 1;
  });
}

TEST_F(BatchedDrawing, ABurstsVerticesAreGivenBackOnceItDiesAway) {
  // Far beyond the room always kept, and drawn out of sight at no size so
  // that only the buffers cost anything.
  const std::size_t burst = 5 * particle_storage_floor;
  const std::vector<particle> burst_particles(burst, make_particle(100, 100, 0, dot, {1, 2, 3, 4}));

  struct after_burst_case {
    const char* label;
    std::size_t particles_left;
    bool given_back;
  };
  for (const after_burst_case& c : {after_burst_case{"all died", 0, true},
                                    after_burst_case{"a few left", 1000, true},
                                    // Over a quarter of the room stays taken: a count that
                                    // wavers must not reallocate every frame.
                                    after_burst_case{"half left", burst / 2, false}}) {
    SCOPED_TRACE(c.label);
    particle_batch batch;
    batch.draw(burst_particles, particle_look{});
    const std::size_t burst_bytes = batch.bytes_kept();
    batch.draw({burst_particles.begin(), burst_particles.begin() + long(c.particles_left)},
               particle_look{});
    if (c.given_back) {
      EXPECT_LT(batch.bytes_kept(), burst_bytes / 4);
    } else {
      EXPECT_EQ(batch.bytes_kept(), burst_bytes);
    }
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(BatchedDrawing, DrawingFromALaterParticleLooksAsTheLoopOverTheNewestOnes) {
  // Texture runs that the cut falls before, inside and after.
  const std::vector<particle> scene = {make_particle(-2, 0, 1.5f, dot, {255, 255, 255, 255}),
                                       make_particle(-1, 0, 1.5f, ring, {255, 40, 40, 128}),
                                       make_particle(0, 0, 1.5f, ring, {30, 255, 60, 200}),
                                       make_particle(1, 0, 1.5f, dot, {255, 255, 255, 255}),
                                       make_particle(2, 0, 1.5f, 0, {0, 0, 255, 255})};
  for (std::size_t first : {std::size_t(1), std::size_t(2), std::size_t(3)}) {
    SCOPED_TRACE("from particle " + std::to_string(first));
    particle_batch batch;
    gui::set_up_live_emitter([&](standard_emitter& e) { e.particles = scene; });
    const gui::rgb_frame cut = gui::draw_and_read_back(canvas, [&] {
      canvas->RenderWith([&](const std::vector<particle>& all) { batch.draw(all, particle_look{}, first); });
    });
    gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.assign(scene.begin() + long(first), scene.end()); });
    EXPECT_TRUE(same_picture(cut, reference_frame(canvas)));
  }
}

}  // namespace brismere
