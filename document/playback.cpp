#include "document/playback.h"

#include <algorithm>

namespace brismere {

playback::playback(nanoseconds now) : clock_(now), figures_since_(now) {}

int playback::advance(standard_emitter& emitter, nanoseconds now,
                      const std::function<void()>& before_each_step) {
  const int due = clock_.advance(now);
  int steps = 0;
  for (std::size_t moved = 0; steps < due; ++steps) {
    moved += emitter.particles.size();
    if (steps > 0 && moved > max_particle_steps_per_frame) break;
    if (before_each_step) before_each_step();
    emitter.step(random_);
  }
  steps_since_restart_ += steps;
  steps_since_figures_ += steps;
  return steps;
}

void playback::frame_drawn(nanoseconds draw_time, std::size_t particles_drawn) {
  ++frames_since_figures_;
  last_draw_time_ = draw_time;
  budget_.frame_drawn(particles_drawn, draw_time);
}

void playback::restart(standard_emitter& emitter, nanoseconds now) {
  emitter.particles.clear();
  // A path replays from its first place.
  emitter.emission = emission_state{};
  random_.restart();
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
  figures.drawn_particles = budget_.particles_to_draw(figures.live_particles);
  const double seconds = std::chrono::duration<double>(now - figures_since_).count();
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
