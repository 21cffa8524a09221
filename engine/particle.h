#pragma once

#include <cstdint>

#include "engine/packed_color.h"
#include "engine/sprite.h"
#include "engine/vector3.h"

namespace brismere {

// One live particle: a plain value, copied and moved within the emitter's
// contiguous sequence.
struct particle {
  particle() = default;

  particle(const vector3& position, const vector3& velocity, const packed_color& color,
           const brismere::sprite& quad)
      : sprite(quad), position(position), velocity(velocity), color(color) {}

  // Qualified because the member shares the name of its type.
  brismere::sprite sprite;
  vector3 position;
  vector3 velocity;
  // Steps lived; a particle is first drawn with age 1.
  std::int32_t age = 0;
  packed_color color;
  // What the newer settings give a particle at birth.
  // Radians, counter-clockwise, and how far it turns each step; 0 while the
  // rotation settings stand at their defaults.
  float rotation = 0;
  float spin = 0;
  // Its width at birth, which a size curve, when there is one, scales over
  // its life.
  float start_size = 0;
  // Where in the lifespan range its lifespan lies, as a draw of 0..32767;
  // kept instead of the lifespan so that a changed range reaches it; 0
  // without a range.
  std::uint16_t life_draw = 0;
  // Its picture of a flipbook texture in the "random" mode, else 0.
  std::uint16_t picture = 0;
};

}  // namespace brismere
