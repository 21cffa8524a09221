#include "document/effect_document.h"

#include <random>
#include <utility>

#include "engine/default_emitter.h"

namespace brismere {

effect_document::effect_document(texture_binding textures, nanoseconds now)
    : emitter_(make_default_emitter()), session_(emitter_, std::move(textures)), playback_(now) {}

int effect_document::advance(nanoseconds now) { return playback_.advance(emitter_, now); }

void effect_document::toggle_pause(nanoseconds now) {
  if (playback_.paused()) {
    playback_.resume(now);
  } else {
    playback_.pause();
  }
}

void effect_document::step_once(nanoseconds now) {
  playback_.pause();
  playback_.step_once();
  // Paused, nothing else runs the step.
  playback_.advance(emitter_, now);
}

void effect_document::restart(nanoseconds now) { playback_.restart(emitter_, now); }

void effect_document::set_speed(int steps_per_second, nanoseconds now) {
  playback_.set_speed(steps_per_second, now);
}

void effect_document::new_seed(nanoseconds now) {
  std::random_device entropy;
  std::uint32_t seed = entropy();
  while (emitter_.seed == seed) seed = entropy();
  session_.edit("New Seed", [seed](standard_emitter& e) { e.seed = seed; });
  restart(now);
}

std::size_t effect_document::particles_to_draw() const {
  return playback_.particles_to_draw(emitter_.particles.size());
}

void effect_document::frame_drawn(nanoseconds draw_time, std::size_t particles_drawn) {
  playback_.frame_drawn(draw_time, particles_drawn);
}

playback_figures effect_document::take_figures(nanoseconds now) {
  return playback_.take_figures(emitter_, now);
}

}  // namespace brismere
