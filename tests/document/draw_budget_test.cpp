/*
 * Checks how draw_budget limits the pixels drawn in a frame. draw_cost prices one particle by its
 * visible area plus a fixed charge, part_to_draw adds such costs up to choose where in the list
 * drawing starts, and frame_drawn adjusts the allowance from the time a frame took. The tests take
 * these three in that order, against a fixed view of 640 by 480 pixels.
 */
#include "document/draw_budget.h"

#include <chrono>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace brismere {

namespace {

using std::chrono::milliseconds;

// The default "8x6" zoom on a 640x480 picture: 80 pixels a unit.
constexpr view_box eight_by_six{-4, 4, -3, 3};
constexpr double pixels_per_unit = 80;
// The most one particle can cost: all 307,200 pixels of the picture plus the fixed charge.
constexpr double whole_view = 640.0 * 480.0 + draw_budget::pixels_per_particle;

particle square_at(float x, float y, float width) {
  return particle({x, y, 0}, {0, 0, 0}, {255, 255, 255, 255}, sprite(width, width, 0, 0));
}

TEST(DrawCost, IsThePartOfThePictureCoveredPlusTheCorners) {
  // Its square, about 9e38, is beyond the largest float of about 3.4e38, so an area taken in float
  // before clipping to the view would overflow.
  const float huge = 3e19f;  // a long-lived particle grown at 0.45 % a step
  const float inf = std::numeric_limits<float>::infinity();
  struct cost_case {
    const char* label;
    particle p;
    double expected;
  };
  // The square at x = 4 spans 3.5 to 4.5 and the view ends at 4, so 0.5 by 1 unit shows: 40 by 80
  // pixels. A position that is not a number must cost only the fixed charge, or it would spoil the
  // sum for the whole list.
  const cost_case cases[] = {
      {"a unit square inside", square_at(0, 0, 1), 80 * 80 + draw_budget::pixels_per_particle},
      {"half of it past the right edge", square_at(4, 0, 1),
       40 * 80 + draw_budget::pixels_per_particle},
      {"wholly outside", square_at(10, 0, 1), draw_budget::pixels_per_particle},
      {"grown over the whole view", square_at(0, 0, huge), whole_view},
      {"grown past the floats", square_at(0, 0, inf), whole_view},
      {"nowhere", square_at(std::numeric_limits<float>::quiet_NaN(), 0, 1),
       draw_budget::pixels_per_particle},
      {"no size", square_at(0, 0, 0), draw_budget::pixels_per_particle},
  };
  for (const cost_case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_DOUBLE_EQ(draw_cost(c.p, eight_by_six, pixels_per_unit), c.expected);
  }
}

TEST(DrawBudget, DrawsTheNewestParticlesThatFitItsAllowanceWhateverTheirSize) {
  draw_budget budget;
  // Sparks of a pixel or so: the first allowance holds many thousands.
  const std::vector<particle> sparks(50'000, square_at(0, 0, 0.01f));
  EXPECT_EQ(budget.part_to_draw(sparks, eight_by_six, pixels_per_unit).first, 0u);

  // Particles each covering the whole view: however few, only as many as
  // the first allowance fills are drawn, the newest (at the end).
  std::vector<particle> grown(1'000, square_at(0, 0, 1e6f));
  const auto part = budget.part_to_draw(grown, eight_by_six, pixels_per_unit);
  // The cast rounds down, since a particle that fits only in part is left out.
  const auto fitting = std::size_t(draw_budget::first_allowance / whole_view);
  // first is the index where drawing starts, so the older particles before it are the ones
  // skipped.
  EXPECT_EQ(part.first, grown.size() - fitting);
  EXPECT_DOUBLE_EQ(part.cost, double(fitting) * whole_view);
  EXPECT_LE(part.cost, budget.allowance());

  EXPECT_EQ(budget.part_to_draw({}, eight_by_six, pixels_per_unit).first, 0u);
}

TEST(DrawBudget, SlowFramesShrinkTheAllowanceAndQuickCutOnesGrowIt) {
  struct drawn_frame {
    double cost;
    // A quick frame raises the allowance only when this is set; one that drew everything gives no
    // reason to allow more.
    bool left_out;
    milliseconds time;
  };
  struct budget_case {
    const char* label;
    std::vector<drawn_frame> frames;
    double expected;
  };
  constexpr double first = draw_budget::first_allowance;
  // In the last case the slow frame leaves 180,000, then two quick cut frames double it to 360,000
  // and 720,000.
  const budget_case cases[] = {
      {"nothing drawn yet", {}, first},
      {"frames in time keep it", {{first, false, milliseconds(249)}}, first},
      // 800,000 pixels in a second: 200,000 fit in a quarter, less a tenth.
      {"a slow frame", {{8e5, true, milliseconds(1000)}}, 1.8e5},
      {"a slow frame never raises it", {{8e6, false, milliseconds(300)}}, first},
      {"never below the least", {{8e5, true, milliseconds(60'000)}},
       draw_budget::least_allowance},
      {"a stall with nothing to draw", {{0, false, milliseconds(900)}},
       draw_budget::least_allowance},
      {"a quick cut frame doubles it", {{first, true, milliseconds(100)}}, 2 * first},
      {"a quick frame that drew everything keeps it", {{first / 2, false, milliseconds(10)}},
       first},
      {"a cut frame over half the time keeps it", {{first, true, milliseconds(200)}}, first},
      {"quick frames grow it back",
       {{8e5, true, milliseconds(1000)},
        {1.8e5, true, milliseconds(50)},
        {3.6e5, true, milliseconds(100)}},
       7.2e5},
  };
  for (const budget_case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from a fresh budget, while the frames within a case build on one another.
    draw_budget budget;
    for (const drawn_frame& frame : c.frames) budget.frame_drawn(frame.cost, frame.left_out, frame.time);
    EXPECT_DOUBLE_EQ(budget.allowance(), c.expected);
  }
}

}  // namespace

}  // namespace brismere
