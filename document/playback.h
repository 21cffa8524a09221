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
  // How many of the live particles, the oldest, the last frame left out:
  // none unless drawing them all takes too long (see draw_budget).
  std::size_t left_out_particles = 0;
};

// Runs an emitter by the simulation clock, drawing from a random sequence of
// its own, and keeps the figures of the run: pause, single steps, restart and
// speed. It knows nothing of drawing; the view asks it how far to advance and
// how many particles to draw before each frame, and reports each frame
// drawn. Times come from the caller (any steady source).
class playback {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  // What the steps' own time is measured by (see max_step_time).
  using work_clock = std::function<nanoseconds()>;

  // `work_time` defaults to the steady clock.
  explicit playback(nanoseconds now, work_clock work_time = {});

  // A frame's steps stop once they have moved this many particles in all,
  // about an eighth of a second at the step's usual 10 ns a particle, or
  // once they have taken max_step_time on the steady clock, whichever comes
  // first (a busy machine, or settings that make the step dearer, can cost
  // five times that), and the rest are dropped as the clock drops a slow
  // frame's: with millions of particles alive the effect slows down, and the
  // editor still answers several times a second. At least one step always
  // runs.
  static constexpr std::size_t max_particle_steps_per_frame = 12'500'000;
  static constexpr nanoseconds max_step_time = std::chrono::milliseconds(125);

  // A one-shot effect that has played out shows an empty view for this
  // many steps (half a second at the designed speed) before it replays.
  static constexpr int one_shot_rest_steps = 30;

  // Runs on `emitter` the steps the frame at `now` calls for, within
  // those bounds; returns how many ran. A one-shot that has played out
  // starts again after its rest, while replays_one_shots. `before_each_step`,
  // when given, runs before each step.
  int advance(standard_emitter& emitter, nanoseconds now,
              const std::function<void()>& before_each_step = {});

  // The newest of `emitter`'s particles the next frame can afford (see
  // draw_budget::part_to_draw).
  draw_budget::drawn_part part_to_draw(const standard_emitter& emitter, const view_box& shown,
                                       double pixels_per_unit) const {
    return budget_.part_to_draw(emitter.particles, shown, pixels_per_unit);
  }

  // A frame drew `part` of `live` particles, taking `draw_time`.
  void frame_drawn(nanoseconds draw_time, const draw_budget::drawn_part& part, std::size_t live);

  // Starts the effect afresh (start_effect: no particles, the random
  // sequence from the effect's seed, its prewarm) and the clock, so that the
  // effect replays exactly the frames of a fresh start. Pause and speed stay.
  void restart(standard_emitter& emitter, nanoseconds now);

  // Whether a one-shot effect replays once it has played out (the editor
  // shows it again and again so that it can be edited while it plays), or
  // stays empty until restarted, as exports and games play it.
  void set_replays_one_shots(bool replays) { replays_one_shots_ = replays; }
  bool replays_one_shots() const { return replays_one_shots_; }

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

  // Steps run since the last restart; a one-shot's replays go on counting.
  std::int64_t steps_since_restart() const { return steps_since_restart_; }

  // The figures now, with rates over the time since the last call.
  playback_figures take_figures(const standard_emitter& emitter, nanoseconds now);

 private:
  simulation_clock clock_;
  work_clock work_time_;
  draw_budget budget_;
  random_generator random_;
  std::int64_t steps_since_restart_ = 0;
  bool replays_one_shots_ = true;
  // Steps the played-out one-shot has shown nothing for.
  int rested_steps_ = 0;
  nanoseconds figures_since_;
  std::int64_t steps_since_figures_ = 0;
  std::int64_t frames_since_figures_ = 0;
  nanoseconds last_draw_time_{0};
  // How many particles the last frame left out, the oldest.
  std::size_t last_left_out_ = 0;
};

}  // namespace brismere
