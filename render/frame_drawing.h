#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/view_box.h"

namespace brismere {

// What a frame is drawn over. Opaque colours fill the picture; a transparent
// background is transparent black whatever its colour says, leaving alpha 0
// wherever no particle covers it, and the alpha a particle leaves is its
// coverage, so the picture can be laid over anything.
struct frame_background {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool transparent = false;

  static frame_background clear() { return {0, 0, 0, true}; }
};

using particle_drawer = std::function<void(const std::vector<particle>&)>;

// The part of the scene the current viewport shows of `zoom` (a box the
// picture must hold, see zoom_box), with square pixels.
view_box shown_view(const view_box& zoom);

// Loads the orthographic projection of shown_view and leaves the model-view
// matrix selected. The viewport must already have the target's size.
void load_projection(const view_box& zoom);

// One frame, the same wherever it lands (the view's window or an offscreen
// target): the projection of `zoom`, the background, then `particles`
// through `draw_particles` with blending on and lighting and depth testing
// off. Needs a current context whose viewport covers the target. With the
// normal blend colours blend over what is beneath them as usual, while alpha
// gathers coverage (a 50 % particle over nothing leaves alpha 128, not 64):
// on an opaque background this changes nothing, on a transparent one the
// picture's colour is the black-background picture and its alpha says how
// much of it there is. With the additive blend each particle adds its light
// (colour times alpha) to the colour beneath; over a transparent background
// the colour is then the light the effect adds, as over black, and the
// alpha means nothing (additive_light_pixels makes it from the colour).
// Leaves the enable and blend state, the clear colour and the current colour
// as it found them, with the model-view matrix selected and at the identity.
void draw_frame(const std::vector<particle>& particles, const view_box& zoom,
                const frame_background& background, particle_blend blend,
                const particle_drawer& draw_particles);

}  // namespace brismere
