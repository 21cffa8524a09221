#pragma once

#include <chrono>
#include <cstdint>

namespace brismere {

// Decides how many simulation steps each frame runs so that the effect
// advances at a steady rate of wall time, whatever the display's refresh rate
// or the cost of drawing. Plain logic: the caller passes the time, so a fake
// time source drives it in tests.
//
// Steps are counted from an anchor time in whole nanoseconds, so rounding
// never accumulates: over any span the steps run are the steps the span calls
// for, to within one.
class simulation_clock {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  // The rate at which the effect was designed: one step per frame at 60 Hz.
  static constexpr int normal_steps_per_second = 60;

  // Starts running at normal speed from `now`.
  explicit simulation_clock(nanoseconds now);

  // The steps the frame drawn at `now` runs: those the time since the last
  // frame calls for, at most max_steps_per_frame(); steps beyond the bound
  // are dropped, not owed, so a slow frame or a long stall slows the effect
  // down instead of being caught up in a burst. While paused: the steps
  // asked for with step_once, and nothing else.
  int advance(nanoseconds now);

  void pause();
  // Goes on from `now`, with no steps owed for the pause.
  void resume(nanoseconds now);
  bool paused() const { return paused_; }

  // While paused: the next advance runs one step more. Ignored while running.
  void step_once();

  // Starts counting afresh from `now`, keeping pause and speed.
  void restart(nanoseconds now);

  // A step stays a step; only how many run per second changes. Counting
  // starts afresh from `now`. Rates of 0 or less are ignored.
  void set_steps_per_second(int rate, nanoseconds now);
  int steps_per_second() const { return steps_per_second_; }

  // A quarter of a second's steps at the current speed, at least one: the
  // rate holds while drawing keeps above four frames a second. Below that
  // the editor would barely respond anyway; bounding the work per frame
  // keeps its frames (and so its menus and keys) coming, and keeps a stall
  // (a suspended machine, a blocked event loop) from replaying as thousands
  // of steps at once.
  int max_steps_per_frame() const;

 private:
  nanoseconds anchor_;
  // Steps run or dropped since anchor_.
  std::int64_t steps_since_anchor_ = 0;
  int steps_per_second_ = normal_steps_per_second;
  int single_steps_ = 0;
  bool paused_ = false;
};

}  // namespace brismere
