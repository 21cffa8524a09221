#include "frames/straight_alpha.h"

#include <algorithm>

namespace brismere {

namespace {

// NaN, which no blend should leave, gives 0 like everything below 0.
std::uint8_t to_byte(float value) {
  const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
}

}  // namespace

void opaque_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba) {
  for (std::size_t i = 0; i < pixels * 4; ++i) rgba[i] = to_byte(drawn[i]);
}

void straight_alpha_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba) {
  for (std::size_t i = 0; i < pixels; ++i, drawn += 4, rgba += 4) {
    const std::uint8_t alpha = to_byte(drawn[3]);
    rgba[3] = alpha;
    // Divided by the alpha written, not the one drawn: laid over black, the
    // pixel then gives the drawn colour within half a level.
    const float to_straight = alpha == 0 ? 0.0f : 255.0f / alpha;
    for (int c = 0; c < 3; ++c) rgba[c] = to_byte(drawn[c] * to_straight);
  }
}

void additive_light_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba) {
  for (std::size_t i = 0; i < pixels; ++i, drawn += 4, rgba += 4) {
    const float brightest = std::max({drawn[0], drawn[1], drawn[2]});
    const std::uint8_t alpha = to_byte(brightest);
    rgba[3] = alpha;
    // As for straight alpha: divided by the alpha written, so that the
    // product a game forms is the light within half a level.
    const float to_straight = alpha == 0 ? 0.0f : 255.0f / alpha;
    for (int c = 0; c < 3; ++c) rgba[c] = to_byte(drawn[c] * to_straight);
  }
}

}  // namespace brismere
