#include "frames/straight_alpha.h"

#include <algorithm>

namespace brismere {

void make_straight_alpha(std::uint8_t* rgba, std::size_t pixels) {
  for (std::size_t i = 0; i < pixels; ++i, rgba += 4) {
    const unsigned alpha = rgba[3];
    if (alpha == 255) continue;
    for (int c = 0; c < 3; ++c) {
      rgba[c] = alpha == 0 ? 0
                           : static_cast<std::uint8_t>(
                                 std::min(255u, (rgba[c] * 255u + alpha / 2) / alpha));
    }
  }
}

}  // namespace brismere
