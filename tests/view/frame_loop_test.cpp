#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "app/my_frame.h"
#include "render/zoom_presets.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

using matrix = std::array<double, 16>;

matrix current_projection() {
  matrix m{};
  glGetDoublev(GL_PROJECTION_MATRIX, m.data());
  return m;
}

// glOrtho's matrix, column-major as OpenGL reports it.
matrix ortho(double l, double r, double b, double t, double n, double f) {
  return {2 / (r - l), 0, 0, 0,  0, 2 / (t - b), 0, 0,  0, 0, -2 / (f - n), 0,
          -(r + l) / (r - l), -(t + b) / (t - b), -(f + n) / (f - n), 1};
}

void expect_matrix_near(const matrix& actual, const matrix& expected) {
  // The driver keeps the matrix in single precision.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "element " << i;
}

class FrameLoop : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->MakeContextCurrent());
  }

  void resize_view(const wxSize& size) { ASSERT_TRUE(gui::resize_view(size)); }

  TestGLCanvas* canvas = nullptr;
};

// The lit pixels' bounding box in a frame: width and height, 0 when none.
wxSize lit_extent(const gui::rgb_frame& frame) {
  int left = frame.width, right = -1, bottom = frame.height, top = -1;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t* pixel = frame.at(x, y);
      if (pixel[0] + pixel[1] + pixel[2] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
  }
  return right < 0 ? wxSize(0, 0) : wxSize(right - left + 1, top - bottom + 1);
}

}  // namespace

TEST_F(FrameLoop, FirstPaintSetsUpTheEightBySixViewAndBlending) {
  // A 4:3 view shows exactly the zoom's box.
  resize_view(wxSize(400, 300));
  expect_matrix_near(current_projection(), ortho(-4, 4, -3, 3, -1, 2));
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint src = 0, dst = 0;
  glGetIntegerv(GL_BLEND_SRC, &src);
  glGetIntegerv(GL_BLEND_DST, &dst);
  EXPECT_EQ(src, GL_SRC_ALPHA);
  EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(FrameLoop, ZoomsGiveTheirOrthoBoxes) {
  resize_view(wxSize(400, 300));
  struct projection_case {
    float zoom;
    matrix expected;
  };
  const projection_case cases[] = {
      {8, ortho(-4, 4, -3, 3, -1, 2)},
      {4, ortho(-2, 2, -1.5, 1.5, -1, 2)},
      {2.5f, ortho(-1.25, 1.25, -0.9375, 0.9375, -1, 2)},   // any width between
      {100, ortho(-50, 50, -37.5, 37.5, -1, 2)},
      {8, ortho(-4, 4, -3, 3, -1, 2)},       // and back restores the first view exactly
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    gui::set_up_live_emitter([&](standard_emitter& e) { e.zoom = c.zoom; });
    expect_matrix_near(current_projection(), c.expected);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
  }
  EXPECT_STREQ(zoom_presets[0].name, "8x6");
  EXPECT_EQ(zoom_presets[0].view_width, 8);
  EXPECT_STREQ(zoom_presets[1].name, "4x3");
  EXPECT_EQ(zoom_presets[1].view_width, 4);
}

TEST_F(FrameLoop, SetUpRunsOnceOverManyPaints) {
  resize_view(wxSize(400, 300));
  // A second set-up would bring the "8x6" projection back.
  gui::set_up_live_emitter([](standard_emitter& e) { e.zoom = 4; });
  int paints = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { ++paints; e.Skip(); });
  EXPECT_TRUE(gui::pump_until([&] { return paints >= 20; }));
  ASSERT_TRUE(canvas->MakeContextCurrent());
  expect_matrix_near(current_projection(), ortho(-2, 2, -1.5, 1.5, -1, 2));
}

TEST_F(FrameLoop, ResizeMovesTheViewportAndRefitsTheProjection) {
  resize_view(wxSize(301, 200));
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[0], 0);
  EXPECT_EQ(viewport[1], 0);
  EXPECT_EQ(viewport[2], 301);
  EXPECT_EQ(viewport[3], 200);
  // All six units of height, and at 200 / 6 pixels a unit, 301 pixels of width.
  const double half_width = 301 / (200 / 6.0) / 2;
  expect_matrix_near(current_projection(), ortho(-half_width, half_width, -3, 3, -1, 2));
}

// Whatever the view's shape, a square particle is drawn square, and the
// zoom's box fits inside the view: the shorter side shows all of it, so the
// square's side is that side's pixels per unit.
TEST_F(FrameLoop, PixelsAreSquareAndTheZoomFitsInsideTheView) {
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles.assign(1, particle(vector3{0, 0, 0}, vector3{}, packed_color{255, 255, 255, 255},
                                   sprite(1, 1, 0, 0)));
  });
  // Paused, the particle neither moves nor grows.
  canvas->document().toggle_pause(frame_loop_now());
  // None narrower than the menu bar holds the window.
  for (const wxSize& size : {wxSize(640, 433), wxSize(301, 200), wxSize(300, 400),
                             wxSize(400, 300), wxSize(640, 160)}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    resize_view(size);
    const wxSize square = lit_extent(gui::render_and_read_back(canvas));
    const double pixels_per_unit = std::min(size.x / 8.0, size.y / 6.0);
    EXPECT_NEAR(square.x, pixels_per_unit, 1.0);
    EXPECT_NEAR(square.y, pixels_per_unit, 1.0);
  }
}

// Particles grown over the whole view cost a full picture each, however few
// they are: the first frame with them already draws only the newest that
// its allowance fills, and the status bar says how many.
TEST_F(FrameLoop, ParticlesGrownOverTheViewAreBoundByTheAreaTheyCover) {
  resize_view(wxSize(400, 300));
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles.assign(2'000, particle(vector3{0, 0, 0}, vector3{}, packed_color{9, 9, 9, 9},
                                       sprite(1e6f, 1e6f, 0, 0)));
  });
  canvas->document().toggle_pause(frame_loop_now());
  int paints = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { ++paints; e.Skip(); });
  canvas->Refresh(false);
  ASSERT_TRUE(gui::pump_until([&] { return paints >= 1; }));
  const playback_figures figures = canvas->document().take_figures(frame_loop_now());
  EXPECT_EQ(figures.live_particles, 2'000u);
  const double full_view = 400.0 * 300.0;
  EXPECT_LE(double(figures.live_particles - figures.left_out_particles) * full_view,
            draw_budget::first_allowance);
  EXPECT_GT(figures.left_out_particles, 0u);
}

TEST_F(FrameLoop, AnEmptyFrameIsBlackAndRenderLeavesTheMatrixAlone) {
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.emit_rate = 0;
    e.particles.clear();
  });
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  ASSERT_EQ(frame.width, canvas->GetClientSize().x);
  ASSERT_EQ(frame.height, canvas->GetClientSize().y);
  std::size_t lit = 0;
  for (auto sample : frame.pixels) lit += sample != 0;
  EXPECT_EQ(lit, 0u);

  matrix modelview{};
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview.data());
  expect_matrix_near(modelview, ortho(-1, 1, -1, 1, 1, -1));  // the identity
}

TEST_F(FrameLoop, IdleKeepsProducingFramesOneIdlePerPaint) {
  int paints = 0, idles = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { ++paints; e.Skip(); });
  canvas->Bind(wxEVT_IDLE, [&](wxIdleEvent& e) { ++idles; e.Skip(); });
  // Left to itself GTK stops after a few frames; the loop must keep going.
  // How soon it draws thirty depends on the machine (a sanitizer build on a
  // busy one draws under twenty a second): it is given time in half-second
  // turns, each of which ends with one idle event of the test loop's own.
  for (int turn = 0; turn < 60 && paints <= 30; ++turn) gui::pump(gui::milliseconds(500));
  EXPECT_GT(paints, 30);
  // Steps and paints alternate. Every other window-system event (expose,
  // focus, other test windows on the same X server, the loop's own start and
  // stop) brings one idle event of its own, hence the slack; a loop that asks
  // for more idle events spins and gives thousands of idles a second here.
  EXPECT_GE(idles, paints - 3);
  EXPECT_LE(idles, paints + paints / 4 + 5);
}

TEST_F(FrameLoop, MouseEnteringGivesTheCanvasFocus) {
  wxMouseEvent enter(wxEVT_ENTER_WINDOW);
  enter.SetEventObject(canvas);
  canvas->ProcessWindowEvent(enter);
  gui::pump(gui::milliseconds(50));
  EXPECT_EQ(wxWindow::FindFocus(), canvas);
}

// The emitter advances by wall time, not by idle events: however often the
// loop turns, it never runs more steps than the time calls for, and every
// step it runs is a whole step of the emitter.
TEST_F(FrameLoop, StepsFollowTheClockNotTheIdleEvents) {
  gui::set_up_live_emitter([&](standard_emitter& e) { e.lifespan = 1000000; });  // nobody dies while we count
  for (int speed : {60, 15}) {
    SCOPED_TRACE(speed);
    canvas->document().set_speed(speed, frame_loop_now());
    gui::pump(gui::milliseconds(100));
    ASSERT_FALSE(canvas->document().emitter().particles.empty());
    const int age_before = canvas->document().emitter().particles.front().age;
    const std::int64_t steps_before = canvas->document().player().steps_since_restart();
    const auto start = std::chrono::steady_clock::now();
    gui::pump(gui::milliseconds(1000));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::int64_t steps = canvas->document().player().steps_since_restart() - steps_before;
    EXPECT_GT(steps, 0);
    // The first frame may catch up time from before the span, up to the
    // clock's bound (a quarter of a second's steps), and one step more for
    // the frame at either end.
    EXPECT_LE(steps, std::int64_t(seconds * speed) + speed / 4 + 2);
    EXPECT_EQ(canvas->document().emitter().particles.front().age - age_before, steps);
    EXPECT_EQ(canvas->document().emitter().particles.size(),
              std::size_t(canvas->document().emitter().particles.front().age) * 2);
  }
}

TEST_F(FrameLoop, WithoutItsDefaultTextureTheProgramRunsOnAndSaysWhichFileIsMissing) {
  // The test runs in the project folder; started in an empty folder of its
  // own, the program finds no texture folder (the shared temporary folder
  // may hold one another program made).
  const wxString project = wxGetCwd();
  const scratch_folder empty;
  ASSERT_TRUE(wxSetWorkingDirectory(empty.file("")));
  gui::restart_app();
  wxSetWorkingDirectory(project);
  TestGLCanvas* restarted = gui::shown_canvas();
  ASSERT_NE(restarted, nullptr);
  EXPECT_EQ(restarted->document().emitter().texture_id, 0u);
  EXPECT_EQ(restarted->document().emitter().texture_file, "particle_images\\particle8.rgb");
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_NE(gui::shown_messages()[0].find("particle_images\\particle8.rgb"), wxString::npos);
  gui::pump(gui::milliseconds(200));
  EXPECT_FALSE(restarted->document().emitter().particles.empty());
}

}  // namespace brismere
