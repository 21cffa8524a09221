#include "inspector/drag_step.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brismere {

namespace {

const setting_row& row(const char* key) { return *find_setting(key); }

TEST(DragStep, StepsSuitTheValueAndThePace) {
  struct step_case {
    const char* key;
    double shown;
    step_pace pace;
    double step;
  };
  const step_case cases[] = {
      {"speed", 0.5, step_pace::normal, 0.01},   {"speed", 0.5, step_pace::fine, 0.001},
      {"speed", 0.5, step_pace::coarse, 0.1},    {"growth", 0.0045, step_pace::normal, 1e-4},
      {"speed", 0.0, step_pace::normal, 0.001},  {"speed", 250.0, step_pace::normal, 1},
      {"lifespan", 120, step_pace::normal, 1},   {"lifespan", 120, step_pace::coarse, 10},
      {"dir", 180, step_pace::normal, 1},        {"dir", 180, step_pace::fine, 0.1},
  };
  for (const step_case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.shown));
    EXPECT_NEAR(step_size(row(c.key), c.shown, c.pace), c.step, c.step * 1e-9);
  }
}

TEST(DragStep, SteppedValuesAreRoundedToTheStepAndKeptInTheRowsRange) {
  // 0.5 + 2 x 0.01, never 0.52000000001.
  EXPECT_EQ(stepped_value(row("speed"), 0.5, 0.01, 2), 0.52);
  // Whole numbers move by whole steps: ten fine pixels are one step.
  EXPECT_EQ(stepped_value(row("lifespan"), 120, 0.1, 4), 120);
  EXPECT_EQ(stepped_value(row("lifespan"), 120, 0.1, 10), 121);
  // A coarse step moves from where the value was, without snapping to tens.
  EXPECT_EQ(stepped_value(row("lifespan"), 116, 10, 3), 146);
  // Shown in degrees, stored in radians.
  EXPECT_NEAR(stepped_value(row("dir"), 180, 1, 90), 1.5 * M_PI, 1e-12);
  // Fill takes 0 to 1; a drag past the end stops there.
  EXPECT_EQ(stepped_value(row("shape_fill"), 1, 0.01, 50), 1);
  EXPECT_EQ(stepped_value(row("shape_fill"), 1, 0.01, -500), 0);
  // A value at the edge of what a float holds does not overflow into
  // infinity.
  EXPECT_TRUE(std::isfinite(stepped_value(row("speed"), 3e38, 1e36, 1e6)));
}

}  // namespace

}  // namespace brismere
