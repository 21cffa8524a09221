#pragma once

#include <cstdint>

namespace brismere {

// The textured square of one particle. Edges are relative to the particle's
// position, so moving a particle never touches its sprite.
struct sprite {
  sprite() = default;

  // A square of `width` by `height` centred on the particle.
  sprite(float width, float height, std::uint32_t texture, float depth)
      : texture_id(texture),
        left(-0.5f * width),
        top(0.5f * height),
        right(0.5f * width),
        bottom(-0.5f * height),
        depth(depth) {}

  std::uint32_t texture_id = 0;
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  // Extra translation along z when drawn.
  float depth = 0;
};

}  // namespace brismere
