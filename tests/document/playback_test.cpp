#include "document/playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/default_emitter.h"

namespace brismere {

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

bool same_particles(const std::vector<particle>& a, const std::vector<particle>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(particle)) == 0);
}

class PlaybackTest : public testing::Test {
 protected:
  standard_emitter emitter = make_default_emitter();
  playback player{nanoseconds(0)};
};

TEST_F(PlaybackTest, RunsTheStepsTheClockCallsForOnTheEmitter) {
  EXPECT_EQ(player.advance(emitter, milliseconds(100)), 6);
  EXPECT_EQ(emitter.particles.size(), 12u);  // two a step
  EXPECT_EQ(emitter.particles.front().age, 6);
  EXPECT_EQ(player.steps_since_restart(), 6);
}

TEST_F(PlaybackTest, AFramesStepsStopWhenTheyHaveMovedTheirShareOfParticles) {
  // A quarter second at 1x calls for 15 steps.
  struct work_case {
    std::size_t alive;
    int steps;
  };
  for (const work_case& c : {work_case{0, 15}, work_case{240, 15}, work_case{800'000, 15},
                             work_case{1'000'000, 12}, work_case{2'000'000, 6}}) {
    SCOPED_TRACE(c.alive);
    emitter.emit_rate = 0;
    emitter.lifespan = 1'000'000;
    emitter.particles.assign(c.alive, particle(vector3{}, vector3{}, {}, sprite(0.2f, 0.2f, 0, 0)));
    // Steps that take no time at all: only their count bounds them.
    playback fresh{nanoseconds(0), [] { return nanoseconds(0); }};
    EXPECT_EQ(fresh.advance(emitter, milliseconds(250)), c.steps);
    EXPECT_EQ(fresh.steps_since_restart(), c.steps);
    // The steps left out are not owed to the next frame.
    EXPECT_LE(fresh.advance(emitter, milliseconds(251)), 1);
  }
}

TEST_F(PlaybackTest, AFramesStepsStopOnceTheyHaveTakenTheirShareOfTime) {
  // Work time moves 50 ms between readings, one before the steps and one
  // before each step after the first: the fourth would start 150 ms in,
  // past an eighth of a second.
  nanoseconds work{0};
  playback slow{nanoseconds(0), [&work] { return work += milliseconds(50); }};
  emitter.emit_rate = 0;
  emitter.particles.clear();
  EXPECT_EQ(slow.advance(emitter, milliseconds(250)), 3);
  // However slow, one step always runs.
  playback slowest{nanoseconds(0), [&work] { return work += milliseconds(500); }};
  EXPECT_EQ(slowest.advance(emitter, milliseconds(250)), 1);
}

TEST_F(PlaybackTest, RestartReplaysTheFramesOfAFreshStart) {
  std::vector<std::vector<particle>> fresh;
  for (int frame = 1; frame <= 20; ++frame) {
    player.advance(emitter, milliseconds(50 * frame));
    fresh.push_back(emitter.particles);
  }
  // More steps, each drawing from the run's sequence.
  player.advance(emitter, milliseconds(2000));

  player.restart(emitter, milliseconds(5000));
  EXPECT_TRUE(emitter.particles.empty());
  EXPECT_EQ(player.steps_since_restart(), 0);
  for (int frame = 1; frame <= 20; ++frame) {
    player.advance(emitter, milliseconds(5000 + 50 * frame));
    ASSERT_TRUE(same_particles(emitter.particles, fresh[frame - 1])) << "frame " << frame;
  }
}

// A restart starts the effect as start_effect does: from its seed, and an
// effect that prewarms at its steady state.
TEST_F(PlaybackTest, RestartStartsTheEffectFromItsSeedAndPrewarm) {
  emitter.seed = 77;
  emitter.prewarm = true;
  player.restart(emitter, milliseconds(0));
  standard_emitter started = make_default_emitter();
  started.seed = 77;
  started.prewarm = true;
  random_generator random;
  start_effect(started, random);
  EXPECT_EQ(emitter.particles.size(), 240u);
  EXPECT_TRUE(same_particles(emitter.particles, started.particles));
  player.advance(emitter, milliseconds(50));
  started.step(random);
  started.step(random);
  started.step(random);
  EXPECT_TRUE(same_particles(emitter.particles, started.particles));
}

// A one-shot that has played out shows nothing for half a second, then plays
// from its start again; without replays it stays empty, as in a game.
TEST_F(PlaybackTest, AOneShotReplaysAfterHalfASecondOfEmptyViewWhenAskedTo) {
  emitter.loop = false;
  emitter.duration = 10;
  emitter.lifespan = 20;
  for (const bool replays : {true, false}) {
    SCOPED_TRACE(replays);
    playback one_shot{nanoseconds(0)};
    one_shot.set_replays_one_shots(replays);
    one_shot.restart(emitter, nanoseconds(0));
    std::vector<std::size_t> counts;
    // One step a frame: the play, its rest and the replay's first steps.
    for (int step = 1; step <= 70; ++step) {
      one_shot.advance(emitter, nanoseconds(std::int64_t(step) * 1'000'000'000 / 60 + 1));
      counts.push_back(emitter.particles.size());
    }
    // Ten steps of two births, each living twenty steps.
    EXPECT_EQ(counts[9], 20u);
    const std::size_t emptied =
        std::size_t(std::find(counts.begin() + 10, counts.end(), 0u) - counts.begin());
    ASSERT_GE(emptied, 19u);
    ASSERT_LE(emptied, 31u);
    const std::size_t first_replayed = emptied + std::size_t(playback::one_shot_rest_steps);
    for (std::size_t i = emptied; i < first_replayed; ++i) EXPECT_EQ(counts[i], 0u) << "step " << i + 1;
    ASSERT_LT(first_replayed + 5, counts.size());
    for (std::size_t i = first_replayed; i < counts.size(); ++i) {
      EXPECT_EQ(counts[i], replays ? counts[i - first_replayed] : 0u) << "step " << i + 1;
    }
  }
}

TEST_F(PlaybackTest, RestartKeepsPauseAndSpeed) {
  player.set_speed(240, nanoseconds(0));
  player.pause();
  player.restart(emitter, milliseconds(10));
  EXPECT_TRUE(player.paused());
  EXPECT_EQ(player.speed(), 240);
  player.step_once();
  EXPECT_EQ(player.advance(emitter, milliseconds(1000)), 1);
  EXPECT_EQ(emitter.particles.size(), 2u);
}

TEST_F(PlaybackTest, OnlyTheOfferedSpeedsAreTaken) {
  for (int speed : playback_speeds) {
    player.set_speed(speed, nanoseconds(0));
    EXPECT_EQ(player.speed(), speed);
  }
  player.set_speed(60, nanoseconds(0));
  for (int speed : {0, -60, 59, 1000}) {
    player.set_speed(speed, nanoseconds(0));
    EXPECT_EQ(player.speed(), 60) << speed;
  }
}

TEST_F(PlaybackTest, FiguresAreRatesSinceTheyWereLastTaken) {
  // Thirty frames of 33.3 ms in a second, two steps each, the last drawn in 4.5 ms.
  for (int frame = 1; frame <= 30; ++frame) {
    player.advance(emitter, nanoseconds(frame * 1'000'000'000LL / 30));
    player.frame_drawn(frame == 30 ? nanoseconds(4'500'000) : milliseconds(20), {0, 800},
                       emitter.particles.size());
  }
  playback_figures figures = player.take_figures(emitter, milliseconds(1000));
  EXPECT_EQ(figures.live_particles, emitter.particles.size());
  EXPECT_DOUBLE_EQ(figures.steps_per_second, 60);
  EXPECT_DOUBLE_EQ(figures.frames_per_second, 30);
  EXPECT_DOUBLE_EQ(figures.last_draw_ms, 4.5);
  EXPECT_FALSE(figures.paused);
  EXPECT_EQ(figures.speed, 60);
  EXPECT_FALSE(figures.emission_held_back);
  EXPECT_EQ(figures.left_out_particles, 0u);

  // Paused for half a second: no steps, frames only when asked for.
  player.pause();
  player.advance(emitter, milliseconds(1500));
  player.frame_drawn(milliseconds(3), {0, 800}, emitter.particles.size());
  figures = player.take_figures(emitter, milliseconds(1500));
  EXPECT_DOUBLE_EQ(figures.steps_per_second, 0);
  EXPECT_DOUBLE_EQ(figures.frames_per_second, 2);
  EXPECT_TRUE(figures.paused);
}

TEST_F(PlaybackTest, FiguresSayWhenTheParticleLimitHoldsEmissionBack) {
  struct limit_case {
    std::size_t live;
    std::int32_t emit_rate;
    bool held_back;
  };
  const limit_case cases[] = {
      {0, 2, false},
      {max_live_particles - 2, 2, false},  // room for exactly the rate
      {max_live_particles - 1, 2, true},
      {max_live_particles, 2, true},
      {max_live_particles, 0, false},  // nothing to hold back
      {max_live_particles, -5, false},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.live << " live, rate " << c.emit_rate);
    emitter.particles.resize(c.live);
    emitter.emit_rate = c.emit_rate;
    EXPECT_EQ(player.take_figures(emitter, milliseconds(1)).emission_held_back, c.held_back);
    EXPECT_EQ(emitter.emission_held_back(), c.held_back);
  }
}

}  // namespace

}  // namespace brismere
