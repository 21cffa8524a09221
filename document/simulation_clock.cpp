#include "document/simulation_clock.h"

#include <algorithm>

namespace brismere {

simulation_clock::simulation_clock(nanoseconds now) : anchor_(now) {}

int simulation_clock::advance(nanoseconds now) {
  if (paused_) {
    const int steps = single_steps_;
    single_steps_ = 0;
    return steps;
  }
  // A clock that went backwards calls for no steps; counting goes on from
  // the anchor once it has caught up.
  if (now <= anchor_) return 0;
  // Hours of nanoseconds times 240 steps a second stay far inside 64 bits.
  const std::int64_t due =
      (now - anchor_).count() * steps_per_second_ / std::int64_t(1'000'000'000);
  const std::int64_t owed = due - steps_since_anchor_;
  if (owed <= 0) return 0;
  const int steps = int(std::min<std::int64_t>(owed, max_steps_per_frame()));
  steps_since_anchor_ = due;
  return steps;
}

void simulation_clock::pause() {
  paused_ = true;
  single_steps_ = 0;
}

void simulation_clock::resume(nanoseconds now) {
  if (!paused_) return;
  paused_ = false;
  restart(now);
}

void simulation_clock::step_once() {
  if (paused_) ++single_steps_;
}

void simulation_clock::restart(nanoseconds now) {
  anchor_ = now;
  steps_since_anchor_ = 0;
  single_steps_ = 0;
}

void simulation_clock::set_steps_per_second(int rate, nanoseconds now) {
  if (rate <= 0) return;
  steps_per_second_ = rate;
  anchor_ = now;
  steps_since_anchor_ = 0;
}

int simulation_clock::max_steps_per_frame() const { return std::max(1, steps_per_second_ / 4); }

}  // namespace brismere
