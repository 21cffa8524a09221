/*
 * Turns the caller's times into emitter steps and keeps the counts behind the displayed figures.
 * The clock says how many steps are due, advance runs as many as its work limits allow, and
 * frame_drawn passes the cost of drawing on to the budget. Step and frame counts gather between
 * calls of take_figures, which turns them into rates and resets them.
 */
#include "document/playback.h"

#include <algorithm>
#include <utility>

namespace brismere {

playback::playback(nanoseconds now, work_clock work_time)
    : clock_(now), work_time_(std::move(work_time)), figures_since_(now) {
  if (!work_time_) {
    work_time_ = [] {
      return std::chrono::duration_cast<nanoseconds>(
          std::chrono::steady_clock::now().time_since_epoch());
    };
  }
}

int playback::advance(standard_emitter& emitter, nanoseconds now,
                      const std::function<void()>& before_each_step) {
  const int due = clock_.advance(now);
  int steps = 0;
  // Measured here rather than by the caller's times, which stand still
  // while the steps run.
  const nanoseconds started = work_time_();
  for (std::size_t moved = 0; steps < due; ++steps) {
    // Adds the live count before the step runs. With a steady 5,000,000 particles the sum reaches
    // 15,000,000 ahead of the third step, over the limit, so two steps run.
    moved += emitter.particles.size();
    if (steps > 0 && (moved > max_particle_steps_per_frame ||
                      work_time_() - started > max_step_time)) {
      break;
    }
    if (before_each_step) before_each_step();
    emitter.step(random_);
    // The count rises only after a step that leaves the emission finished with replays on; the
    // thirtieth such step starts the effect again. Calling start_effect rather than restart leaves
    // the clock and steps_since_restart_ alone.
    if (emitter.emission.finished && replays_one_shots_ && ++rested_steps_ >= one_shot_rest_steps) {
      start_effect(emitter, random_);
      rested_steps_ = 0;
    }
  }
  // Counts the steps that ran, not those due, so a slowed effect shows its real rate.
  steps_since_restart_ += steps;
  steps_since_figures_ += steps;
  return steps;
}

void playback::frame_drawn(nanoseconds draw_time, const draw_budget::drawn_part& part,
                           std::size_t live) {
  ++frames_since_figures_;
  last_draw_time_ = draw_time;
  // Particles before part.first were not drawn, so that index is also their number, capped at the
  // live count.
  last_left_out_ = std::min(part.first, live);
  budget_.frame_drawn(part.cost, last_left_out_ > 0, draw_time);
}

void playback::restart(standard_emitter& emitter, nanoseconds now) {
  start_effect(emitter, random_);
  rested_steps_ = 0;
  clock_.restart(now);
  steps_since_restart_ = 0;
}

void playback::set_speed(int steps_per_second, nanoseconds now) {
  if (std::find(playback_speeds.begin(), playback_speeds.end(), steps_per_second) ==
      playback_speeds.end()) {
    return;
  }
  clock_.set_steps_per_second(steps_per_second, now);
}

playback_figures playback::take_figures(const standard_emitter& emitter, nanoseconds now) {
  playback_figures figures;
  figures.live_particles = emitter.particles.size();
  // Particles may have died since that frame: 500 left out with 300 now alive gives 300.
  figures.left_out_particles = std::min(last_left_out_, figures.live_particles);
  const double seconds = std::chrono::duration<double>(now - figures_since_).count();
  // Two calls at the same time leave both rates at 0 instead of dividing by zero.
  if (seconds > 0) {
    figures.steps_per_second = double(steps_since_figures_) / seconds;
    figures.frames_per_second = double(frames_since_figures_) / seconds;
  }
  figures.last_draw_ms = std::chrono::duration<double, std::milli>(last_draw_time_).count();
  figures.paused = clock_.paused();
  figures.speed = clock_.steps_per_second();
  figures.emission_held_back = emitter.emission_held_back();
  figures_since_ = now;
  steps_since_figures_ = 0;
  frames_since_figures_ = 0;
  return figures;
}

}  // namespace brismere
