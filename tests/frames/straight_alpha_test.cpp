#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "frames/straight_alpha.h"

namespace brismere {

// Every premultiplied colour a frame can hold (colour at most its alpha),
// made straight and laid over black again, comes back within one level.
TEST(StraightAlpha, OverBlackGivesTheDrawnColourBackWithinOneLevel) {
  std::vector<std::uint8_t> pixels;
  for (int alpha = 0; alpha < 256; ++alpha)
    for (int colour = 0; colour <= alpha; ++colour)
      pixels.insert(pixels.end(), {std::uint8_t(colour), std::uint8_t(alpha / 2),
                                   std::uint8_t(alpha - colour), std::uint8_t(alpha)});
  const std::vector<std::uint8_t> drawn = pixels;
  make_straight_alpha(pixels.data(), pixels.size() / 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const int alpha = pixels[i + 3];
    ASSERT_EQ(alpha, drawn[i + 3]);
    for (int c = 0; c < 3; ++c) {
      const int over_black = (pixels[i + c] * alpha + 127) / 255;
      ASSERT_LE(std::abs(over_black - drawn[i + c]), 1)
          << "colour " << int(drawn[i + c]) << " alpha " << alpha;
    }
  }
}

TEST(StraightAlpha, OpaqueAndEmptyPixels) {
  std::vector<std::uint8_t> pixels = {10, 20, 30, 255, 0, 0, 0, 0, 100, 50, 0, 100};
  make_straight_alpha(pixels.data(), 3);
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{10, 20, 30, 255, 0, 0, 0, 0, 255, 128, 0, 100}));
}

}  // namespace brismere
