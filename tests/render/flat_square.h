#pragma once

#include "engine/particle.h"

namespace brismere {

// A flat square of texture 0 (no image) 0.3 units wide, so its colour in the
// frame is exact.
inline particle square_at(float x, float y, packed_color color) {
  particle p(vector3{x, y, 0}, vector3{}, color, sprite(0.3f, 0.3f, 0, 0));
  p.age = 1;
  return p;
}

}  // namespace brismere
