#include "document/draw_budget.h"

#include <chrono>
#include <vector>

#include <gtest/gtest.h>

namespace brismere {

namespace {

using std::chrono::milliseconds;

struct drawn_frame {
  std::size_t drawn;
  milliseconds time;
};

TEST(DrawBudget, SlowFramesCutToTheNewestParticlesThatFitAndQuickOnesGrowBack) {
  struct budget_case {
    const char* label;
    std::vector<drawn_frame> frames;
    std::size_t live;
    std::size_t expected;
  };
  const budget_case cases[] = {
      {"nothing drawn yet", {}, 2'000'000, 2'000'000},
      {"frames in time are never cut", {{2'000'000, milliseconds(249)}}, 2'000'000, 2'000'000},
      // A second for 400,000: 100,000 fit in a quarter, less a tenth.
      {"a slow frame", {{400'000, milliseconds(1000)}}, 400'000, 90'000},
      {"fewer alive than fit", {{400'000, milliseconds(1000)}}, 50'000, 50'000},
      {"never below the floor", {{5'000, milliseconds(60'000)}}, 5'000, draw_budget::min_particles},
      {"a stall with nothing to draw", {{0, milliseconds(900)}}, 3'000, draw_budget::min_particles},
      {"a quick full frame doubles the count",
       {{400'000, milliseconds(1000)}, {90'000, milliseconds(100)}}, 400'000, 180'000},
      {"a frame short of its allowance says nothing",
       {{400'000, milliseconds(1000)}, {60'000, milliseconds(10)}}, 400'000, 90'000},
      {"a frame over half the time keeps the count",
       {{400'000, milliseconds(1000)}, {90'000, milliseconds(200)}}, 400'000, 90'000},
      {"quick frames draw everything again",
       {{400'000, milliseconds(1000)},
        {90'000, milliseconds(50)},
        {180'000, milliseconds(100)},
        {360'000, milliseconds(120)}},
       400'000, 400'000},
  };
  for (const budget_case& c : cases) {
    SCOPED_TRACE(c.label);
    draw_budget budget;
    for (const drawn_frame& frame : c.frames) budget.frame_drawn(frame.drawn, frame.time);
    EXPECT_EQ(budget.particles_to_draw(c.live), c.expected);
  }
}

}  // namespace

}  // namespace brismere
