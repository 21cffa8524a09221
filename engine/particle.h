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
};

}  // namespace brismere
