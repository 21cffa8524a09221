/*
 * Runs a list of effects and renders one at a time into a shared offscreen target. add copies and
 * starts an effect, advance steps the whole list, and draw renders one effect's current particles
 * without moving them on. The pixel buffers are shared between effects, so a picture has to be
 * copied before the next draw.
 */
#include "gallery/thumbnail_player.h"

#include "engine/particle_look.h"
#include "engine/view_box.h"
#include "frames/straight_alpha.h"
#include "render/framebuffer_target.h"

namespace brismere {

thumbnail_player::thumbnail_player(int side, const frame_background& background)
    : side_(side),
      background_(background),
      target_(std::make_unique<framebuffer_target>(side, side)) {}

// Defined here, where framebuffer_target is a complete type, as unique_ptr needs to delete it.
thumbnail_player::~thumbnail_player() = default;

void thumbnail_player::add(const standard_emitter& effect) {
  effects_.push_back({effect, random_generator()});
  playing& added = effects_.back();
  start_effect(added.effect, added.random);
}

void thumbnail_player::advance(int steps) {
  for (playing& p : effects_) {
    // Checked once a call: an effect that finishes during these steps starts again at the next
    // advance, even one of 0 steps.
    if (p.effect.emission.finished) start_effect(p.effect, p.random);
    for (int i = 0; i < steps; ++i) p.effect.step(p.random);
  }
}

const std::vector<std::uint8_t>& thumbnail_player::draw(std::size_t index) {
  const standard_emitter& effect = effects_.at(index).effect;
  const std::size_t side = std::size_t(side_);
  rgba_.resize(side * side * 4);
  const particle_look look = look_of(effect);
  target_->capture(
      [&] {
        // The effect at the zoom it was designed at, square pixels.
        draw_frame(effect.particles, fitted_view(zoom_box(effect.zoom), side_, side_), background_,
                   effect.blend,
                   [&](const std::vector<particle>& particles) { batch_.draw(particles, look); });
      },
      [&](int first_row, int rows, const float* drawn) {
        opaque_pixels(drawn, side * std::size_t(rows), rgba_.data() + side * first_row * 4);
      });
  // The target's rows count from the bottom; a picture's from the top.
  rgb_.resize(side * side * 3);
  for (std::size_t row = 0; row < side; ++row) {
    // With a side of 96, picture row 0 comes from target row 95; the alpha byte is dropped.
    const std::uint8_t* from = rgba_.data() + (side - 1 - row) * side * 4;
    std::uint8_t* to = rgb_.data() + row * side * 3;
    for (std::size_t x = 0; x < side; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
  return rgb_;
}

}  // namespace brismere
