// The view fitted to an effect holds every particle of every frame an
// export shows, with the small margin around them and no more.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/default_emitter.h"
#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "frames/effect_fit.h"

namespace brismere {

namespace {

struct fit_case {
  const char* label;
  std::function<void(standard_emitter&)> change;
  int warmup;
  int frames;
  int every;
};

// Every quad corner of every frame, as the frames show them: the effect run
// from its start, stepped to each frame.
std::vector<std::pair<float, float>> corners_shown(const standard_emitter& effect,
                                                   const fit_case& c) {
  // Works on a copy, with a newly made random generator. The margins checked later agree only if
  // the fit runs the effect with the same random sequence.
  standard_emitter run = effect;
  random_generator random;
  start_effect(run, random);
  std::vector<std::pair<float, float>> corners;
  for (int frame = 0; frame < c.frames; ++frame) {
    // The first frame comes after the warm-up and one full interval. With a warm-up of 120 and 2
    // steps a frame, frame 0 shows step 122, frame 1 step 124 and frame 31 step 184.
    const int steps = (frame == 0 ? c.warmup : 0) + c.every;
    for (int i = 0; i < steps; ++i) run.step(random);
    const particle_look look = look_of(run);
    for (const particle& p : run.particles) {
      const drawn_quad quad = quad_of(p, look);
      // Corners and not centres, so that the size and the turn of each quad count towards the
      // extent.
      for (int k = 0; k < 4; ++k) corners.emplace_back(quad.x[k], quad.y[k]);
    }
  }
  return corners;
}

}  // namespace

TEST(EffectFit, TheFittedViewHoldsEveryParticleOfEveryFrameWithASmallMargin) {
  const fit_case cases[] = {
      {"the default flame", [](standard_emitter&) {}, 120, 32, 2},
      {"no warm-up: the first frames nearly empty", [](standard_emitter&) {}, 0, 8, 1},
      {"blown sideways, off the middle",
       [](standard_emitter& e) {
         e.dir = 0;
         e.g = 0.4f;
         e.position = {2.5f, -1, 0};
       },
       60, 16, 3},
      {"turned streaks from a line",
       [](standard_emitter& e) {
         e.aspect = 4;
         e.align = true;
         e.spin = 0.1f;
         e.shape = emission_shape::line;
         e.shape_width = 3;
       },
       90, 12, 5},
      {"a one-shot burst that dies within the span",
       [](standard_emitter& e) {
         // The 20 frames of 2 steps make 40 steps, past the lifespan of 30, so the box has to rest
         // on the earlier frames and not on the last one.
         e.loop = false;
         e.duration = 1;
         e.burst_count = 50;
         e.emit_rate = 0;
         e.speed = 4;
         e.lifespan = 30;
       },
       0, 20, 2},
      {"moving along a recorded path",
       [](standard_emitter& e) {
         // The last of the 90 points is (4.45, 1.78), while the case runs for 30 + 24 * 4 = 126
         // steps, more than there are points.
         for (int i = 0; i < 90; ++i) e.path.push_back({0.05f * i, 0.02f * i});
       },
       30, 24, 4},
  };
  for (const fit_case& c : cases) {
    SCOPED_TRACE(c.label);
    standard_emitter effect = make_default_emitter();
    c.change(effect);
    frame_export_settings s;
    s.warmup = c.warmup;
    s.frames = c.frames;
    s.every = c.every;
    s.zoom.how = frame_zoom::kind::fit;
    const auto box = fitted_to_effect(effect, s);
    // The checks below dereference the box, which is undefined for an empty optional, so this one
    // has to stop the test.
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(export_view(effect, s).left, box->left);

    const auto corners = corners_shown(effect, c);
    ASSERT_FALSE(corners.empty());
    // Seeded from a real corner and not from zero: an effect lying wholly to one side of the
    // origin would otherwise get too large an extent, and the margins would not match.
    float left = corners[0].first, right = left, bottom = corners[0].second, top = bottom;
    for (const auto& [x, y] : corners) {
      EXPECT_GT(x, box->left);
      EXPECT_LT(x, box->right);
      EXPECT_GT(y, box->bottom);
      EXPECT_LT(y, box->top);
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
    }
    // The margin on each side is the stated part of the particles' extent:
    // the view is no larger than it must be.
    const double x_margin = fit_margin * (right - left);
    const double y_margin = fit_margin * (top - bottom);
    // The tolerance has a fixed part and one that grows with the box, to allow for rounding: a box
    // 10 units wide gets 1e-4 + 1e-5.
    EXPECT_NEAR(left - box->left, x_margin, 1e-4 + 1e-6 * box->width());
    EXPECT_NEAR(box->right - right, x_margin, 1e-4 + 1e-6 * box->width());
    EXPECT_NEAR(bottom - box->bottom, y_margin, 1e-4 + 1e-6 * box->height());
    EXPECT_NEAR(box->top - top, y_margin, 1e-4 + 1e-6 * box->height());
  }
}

TEST(EffectFit, AnEffectThatShowsNothingKeepsItsOwnZoom) {
  standard_emitter effect = make_default_emitter();
  // Nothing is emitted, so there are no corners to fit a box to. The fit then returns no value,
  // and export_view falls back to the effect's own zoom.
  effect.emit_rate = 0;
  effect.zoom = 5;
  frame_export_settings s;
  s.zoom.how = frame_zoom::kind::fit;
  EXPECT_FALSE(fitted_to_effect(effect, s).has_value());
  const view_box shown = export_view(effect, s);
  // The zoom is the full width of the view, centred on the origin: 5 gives 2.5 to each side. At
  // the frame's 4:3 shape the height is 3.75, so the top is 1.875. These numbers are exact in
  // binary, which allows comparing for equality.
  EXPECT_EQ(shown.left, -2.5);
  EXPECT_EQ(shown.right, 2.5);
  EXPECT_EQ(shown.top, 1.875);

  // The other zooms: the effect's own, and a width asked for.
  s.zoom.how = frame_zoom::kind::effect;
  EXPECT_EQ(export_view(effect, s).right, 2.5);
  // A width of 3 overrides the effect's zoom of 5: half of it is 1.5, and the height of 2.25 puts
  // the bottom at -1.125.
  s.zoom = {frame_zoom::kind::width, 3};
  EXPECT_EQ(export_view(effect, s).right, 1.5);
  EXPECT_EQ(export_view(effect, s).bottom, -1.125);
}

}  // namespace brismere
