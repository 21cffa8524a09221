#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

#include "document/draw_budget.h"
#include "document/simulation_clock.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"

namespace brismere {

// The speeds a user chooses from, in steps per second, slowest first: a
// quarter, half, normal, double and four times the designed rate.
inline constexpr std::array<int, 5> playback_speeds = {15, 30, 60, 120, 240};

// What the editor shows about the running effect. Rates are measured over
// the time since the figures were last taken.
struct playback_figures {
  std::size_t live_particles = 0;
  double steps_per_second = 0;
  double frames_per_second = 0;
  double last_draw_ms = 0;
  bool paused = false;
  // The chosen speed, one of playback_speeds.
  int speed = simulation_clock::normal_steps_per_second;
  bool emission_held_back = false;
  // How many of the live particles, the newest, the view draws: all of them
  // unless drawing them takes too long (see draw_budget).
  std::size_t drawn_particles = std::numeric_limits<std::size_t>::max();
};

// Runs an emitter by the simulation clock, drawing from a random sequence of
// its own, and keeps the figures of the run: pause, single steps, restart and
// speed. It knows nothing of drawing; the view asks it how far to advance and
// how many particles to draw before each frame, and reports each frame
// drawn. Times come from the caller (any steady source).
class playback {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  explicit playback(nanoseconds now);

  // A frame's steps stop once they have moved this many particles in all,
  // about an eighth of a second at the step's usual 10 ns a particle, and
  // the rest are dropped as the clock drops a slow frame's: with millions of
  // particles alive the effect slows down, and the editor still answers
  // several times a second. At least one step always runs.
  static constexpr std::size_t max_particle_steps_per_frame = 12'500'000;

  // Runs on `emitter` the steps the frame at `now` calls for, within
  // max_particle_steps_per_frame; returns how many ran. `before_each_step`,
  // when given, runs before each of them.
  int advance(standard_emitter& emitter, nanoseconds now,
              const std::function<void()>& before_each_step = {});

  // How many of `live` particles, the newest, the next frame draws.
  std::size_t particles_to_draw(std::size_t live) const { return budget_.particles_to_draw(live); }

  // A frame drew `particles_drawn` particles, taking `draw_time`.
  void frame_drawn(nanoseconds draw_time, std::size_t particles_drawn);

  // Drops every particle and restarts the random sequence and the clock, so
  // that the effect replays exactly the frames of a fresh start. Pause and
  // speed stay.
  void restart(standard_emitter& emitter, nanoseconds now);

  void pause() { clock_.pause(); }
  void resume(nanoseconds now) { clock_.resume(now); }
  bool paused() const { return clock_.paused(); }
  // While paused, the next frame runs exactly one step.
  void step_once() { clock_.step_once(); }

  // One of playback_speeds (other rates are ignored).
  void set_speed(int steps_per_second, nanoseconds now);
  int speed() const { return clock_.steps_per_second(); }
  // The most steps one frame runs at this speed.
  int max_steps_per_frame() const { return clock_.max_steps_per_frame(); }

  // Steps run since the last restart.
  std::int64_t steps_since_restart() const { return steps_since_restart_; }

  // The figures now, with rates over the time since the last call.
  playback_figures take_figures(const standard_emitter& emitter, nanoseconds now);

 private:
  simulation_clock clock_;
  draw_budget budget_;
  random_generator random_;
  std::int64_t steps_since_restart_ = 0;
  nanoseconds figures_since_;
  std::int64_t steps_since_figures_ = 0;
  std::int64_t frames_since_figures_ = 0;
  nanoseconds last_draw_time_{0};
};

}  // namespace brismere
