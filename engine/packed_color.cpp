#include "engine/packed_color.h"

#include <cmath>

namespace brismere {

std::uint8_t pack_component(float value) {
  // From 2^31 up every float is a multiple of 256, so its low eight bits are 0;
  // below that the conversion to a 32-bit integer is defined. The test is also
  // false for NaN, which therefore gives 0 like the infinities.
  if (!(std::fabs(value) < 2147483648.0f)) return 0;
  return static_cast<std::uint8_t>(static_cast<std::int32_t>(value));
}

packed_color pack_color(const color4& color) {
  return {pack_component(color.r), pack_component(color.g), pack_component(color.b),
          pack_component(color.a)};
}

}  // namespace brismere
