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

draw_budget::drawn_part effect_document::part_to_draw(const view_box& shown,
                                                      double pixels_per_unit) const {
  return playback_.part_to_draw(emitter_, shown, pixels_per_unit);
}

void effect_document::frame_drawn(nanoseconds draw_time, const draw_budget::drawn_part& part) {
  playback_.frame_drawn(draw_time, part, emitter_.particles.size());
}

playback_figures effect_document::take_figures(nanoseconds now) {
  return playback_.take_figures(emitter_, now);
}

}  // namespace brismere
