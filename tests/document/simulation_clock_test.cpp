/*
 * Drives a simulation_clock with made-up times, so no test waits or depends on the machine's
 * speed. The table feeds each case's events in order to one clock and checks how many steps every
 * advance returns. A longer run then adds up the steps over a minute of uneven frames and holds
 * the total against the elapsed time. Two plain accessors, the paused state and the bound on steps
 * per frame, are checked apart from these.
 */
#include "document/simulation_clock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace brismere {

namespace {

using std::chrono::nanoseconds;

// The half added before the truncating cast rounds to the nearest nanosecond, which holds for
// times of zero or more. Without it a product that lands just under a whole number would lose a
// nanosecond.
constexpr nanoseconds ms(double milliseconds) {
  return nanoseconds(std::int64_t(milliseconds * 1e6 + 0.5));
}

// One thing that happens to the clock at a time on the fake time source.
enum class action { advance, pause, resume, step_once, set_speed, restart };

// Times are absolute, counted from the clock's start, not from the event before. At 60 steps a
// second a step falls due every 16.67 ms, which is why frames are placed at 16.7, 33.4 and 50.0:
// just on or past the boundary.
struct event {
  double at_ms;
  action what;
  // advance: the steps that frame must run; set_speed: the new rate.
  int value = 0;
};

// The events of a case share one clock, so each expected count depends on those before it. In the
// long stall, 10 seconds call for 600 steps but 15 run; the other 585 are dropped, and the frame
// 16.7 ms later runs one.
struct clock_case {
  std::string name;
  std::vector<event> events;
};

// The clock starts at time 0 at normal speed.
const std::vector<clock_case> cases = {
    {"frames at 60 Hz run one step each",
     {{0, action::advance, 0}, {16.7, action::advance, 1}, {33.4, action::advance, 1},
      {50.0, action::advance, 1}, {66.7, action::advance, 1}}},
    {"a 144 Hz display runs a step every second or third frame",
     {{6.95, action::advance, 0}, {13.9, action::advance, 0}, {20.84, action::advance, 1},
      {27.78, action::advance, 0}, {34.73, action::advance, 1}}},
    {"a frame that takes 50 ms to draw runs three steps",
     {{50.0, action::advance, 3}, {100.0, action::advance, 3}, {150.0, action::advance, 3}}},
    {"a frame early within a step runs none, the one crossing it runs one",
     {{16.0, action::advance, 0}, {16.5, action::advance, 0}, {16.7, action::advance, 1}}},
    {"a long stall runs a bounded number of steps and owes none afterwards",
     {{10'000, action::advance, 15}, {10'016.7, action::advance, 1},
      {10'033.4, action::advance, 1}}},
    {"a stall of a quarter of a second is still caught up whole",
     {{250.0, action::advance, 15}, {266.7, action::advance, 1}}},
    {"paused, time runs no steps",
     {{16.7, action::advance, 1}, {20, action::pause}, {1000, action::advance, 0},
      {60'000, action::advance, 0}}},
    {"a step while paused runs exactly one, in the next frame only",
     {{0, action::pause}, {10, action::step_once}, {500, action::advance, 1},
      {516.7, action::advance, 0}, {520, action::step_once}, {521, action::step_once},
      {533.4, action::advance, 2}, {550, action::advance, 0}}},
    {"a step asked for while running adds nothing",
     {{5, action::step_once}, {16.7, action::advance, 1}, {20, action::advance, 0}}},
    {"steps asked for before resuming are dropped",
     {{0, action::pause}, {10, action::step_once}, {20, action::resume},
      {30, action::advance, 0}, {36.7, action::advance, 1}}},
    {"resuming owes nothing for the pause",
     {{100, action::advance, 6}, {100, action::pause}, {5000, action::resume},
      {5010, action::advance, 0}, {5016.7, action::advance, 1}}},
    {"a quarter speed runs a step every fourth frame",
     {{0, action::set_speed, 15}, {16.7, action::advance, 0}, {33.4, action::advance, 0},
      {50.0, action::advance, 0}, {66.7, action::advance, 1}, {133.4, action::advance, 1}}},
    {"four times the speed runs four steps a frame at 60 Hz",
     {{0, action::set_speed, 240}, {16.7, action::advance, 4}, {33.4, action::advance, 4}}},
    {"the bound follows the speed: a quarter of a second's steps",
     {{0, action::set_speed, 240}, {10'000, action::advance, 60},
      {10'000, action::set_speed, 15}, {20'000, action::advance, 3}}},
    {"a speed change counts afresh from its time",
     {{10, action::advance, 0}, {10, action::set_speed, 120}, {18.4, action::advance, 1},
      {26.7, action::advance, 1}}},
    {"a rate of zero or less is ignored",
     {{0, action::set_speed, 0}, {0, action::set_speed, -60}, {16.7, action::advance, 1}}},
    {"a restart counts afresh from its time",
     {{10, action::restart}, {20, action::advance, 0}, {26.7, action::advance, 1}}},
    {"a clock that goes backwards runs nothing and goes on later",
     {{1000, action::restart}, {500, action::advance, 0}, {1016.7, action::advance, 1}}},
};

class SimulationClockTable : public testing::TestWithParam<clock_case> {};

TEST_P(SimulationClockTable, ElapsedTimesGiveTheStepsRun) {
  simulation_clock clock(nanoseconds(0));
  int index = 0;
  for (const event& e : GetParam().events) {
    // Names the event in a failure message, since every advance in the table is checked by the
    // same line below.
    SCOPED_TRACE("event " + std::to_string(index++) + " at " + std::to_string(e.at_ms) + " ms");
    const nanoseconds now = ms(e.at_ms);
    switch (e.what) {
      // Only advance returns something to check; the other actions show their effect in the counts
      // of later advances.
      case action::advance: EXPECT_EQ(clock.advance(now), e.value); break;
      case action::pause: clock.pause(); break;
      case action::resume: clock.resume(now); break;
      case action::step_once: clock.step_once(); break;
      case action::set_speed: clock.set_steps_per_second(e.value, now); break;
      case action::restart: clock.restart(now); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SimulationClockTable, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<clock_case>& info) {
                           std::string name;
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique, so two cases must differ in more than
                           // punctuation or spaces.
                           for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

// The bound is a quarter of a second's steps, 60 / 4 = 15, but at least one: a rate of 1 would
// otherwise give 0 and the clock could never step.
TEST(SimulationClock, PausedStateAndBoundAreReported) {
  simulation_clock clock(nanoseconds(0));
  EXPECT_FALSE(clock.paused());
  EXPECT_EQ(clock.steps_per_second(), 60);
  EXPECT_EQ(clock.max_steps_per_frame(), 15);
  clock.pause();
  EXPECT_TRUE(clock.paused());
  clock.resume(nanoseconds(0));
  EXPECT_FALSE(clock.paused());
  clock.set_steps_per_second(1, nanoseconds(0));
  EXPECT_EQ(clock.max_steps_per_frame(), 1);
}

// Frame times of a display that is not a whole divisor of a second, with
// jitter on top: over a simulated minute the steps run never stray more than
// one from what the elapsed time calls for, and end exactly on it.
TEST(SimulationClock, NoDriftOverASimulatedMinute) {
  struct display {
    double hz;
    int jitter_us;
  };
  for (int rate : {15, 30, 60, 120, 240}) {
    for (display d : {display{59.94, 0}, display{60, 2000}, display{144, 500}, display{23.976, 0},
                      display{75, 4000}}) {
      SCOPED_TRACE(std::to_string(rate) + " steps/s at " + std::to_string(d.hz) + " Hz");
      simulation_clock clock(nanoseconds(0));
      clock.set_steps_per_second(rate, nanoseconds(0));
      // A fixed seed gives the same jitter in every run, so a failure can be repeated. The
      // unsigned arithmetic wraps by definition.
      std::uint32_t seed = 7;
      const std::int64_t frame = std::int64_t(1e9 / d.hz);
      std::int64_t total = 0;
      std::int64_t now = 0;
      while (now < 60'000'000'000) {
        seed = seed * 1103515245u + 12345u;
        // Ranges from -jitter_us to jitter_us - 1: for 2000, the remainder 0 to 3999 becomes -2000
        // to 1999 microseconds. Each jitter is shorter than its display's frame, so time keeps
        // moving forward.
        const std::int64_t jitter =
            d.jitter_us ? std::int64_t(seed >> 8) % (2 * d.jitter_us) - d.jitter_us : 0;
        // The last frame is cut to end at exactly one minute, which lets the total be compared
        // without tolerance after the loop.
        now = std::min<std::int64_t>(now + frame + jitter * 1000, 60'000'000'000);
        total += clock.advance(nanoseconds(now));
        // Whole steps due by now, rounded down. Frames here last about 42 ms at most, too short to
        // reach the bound that drops steps.
        const std::int64_t called_for = now * rate / 1'000'000'000;
        ASSERT_LE(std::abs(total - called_for), 1) << "at " << now << " ns";
      }
      EXPECT_EQ(total, std::int64_t(rate) * 60);
    }
  }
}

}  // namespace

}  // namespace brismere
