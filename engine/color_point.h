#pragma once

#include "engine/color4.h"

namespace brismere {

// One control point of a colour map: the colour at `key` on a particle's life,
// 0 being its birth and 1 the end of its lifespan.
struct color_point {
  float key = 0;
  color4 color;
};

}  // namespace brismere
