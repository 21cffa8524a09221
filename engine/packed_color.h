#pragma once

#include <cstdint>

#include "engine/color4.h"

namespace brismere {

// The colour a particle is drawn with: four bytes in r, g, b, a memory order,
// ready to hand to the graphics side as they stand.
struct packed_color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

// Truncates toward zero and keeps the low eight bits of the integer; nothing
// clamps, so 256 gives 0 and -1 gives 255. NaN and infinities give 0.
std::uint8_t pack_component(float value);

packed_color pack_color(const color4& color);

}  // namespace brismere
