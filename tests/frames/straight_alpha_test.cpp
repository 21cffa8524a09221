#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "frames/straight_alpha.h"

namespace brismere {

// Every premultiplied colour a frame can hold (colour at most its coverage),
// made straight and laid over any colour, comes back as the frame drawn over
// that colour, within one level.
TEST(StraightAlpha, OverAnyColourGivesTheFrameDrawnOverItWithinOneLevel) {
  std::vector<float> drawn;
  constexpr int steps = 600;
  for (int a = 0; a <= steps; ++a)
    for (int c = 0; c <= a; c += 3) {
      const float alpha = float(a) / steps;
      const float colour = float(c) / steps;
      drawn.insert(drawn.end(), {colour, alpha / 2, alpha - colour, alpha});
    }
  const std::size_t pixels = drawn.size() / 4;
  std::vector<std::uint8_t> straight(pixels * 4);
  straight_alpha_pixels(drawn.data(), pixels, straight.data());
  for (const int background : {0, 32, 128, 200, 255}) {
    SCOPED_TRACE(background);
    for (std::size_t i = 0; i < pixels; ++i) {
      const float* d = &drawn[i * 4];
      const std::uint8_t* s = &straight[i * 4];
      ASSERT_EQ(s[3], std::lround(d[3] * 255));
      for (int c = 0; c < 3; ++c) {
        const long laid = std::lround((s[c] * s[3] + background * (255.0 - s[3])) / 255);
        const long over = std::lround((d[c] + background / 255.0 * (1 - d[3])) * 255);
        ASSERT_LE(std::abs(laid - over), 1) << "colour " << d[c] << " alpha " << d[3];
      }
    }
  }
}

// Blending never leaves more colour than coverage, but the conversion must
// not wrap where something else does: such colour, and any channel beyond
// [0, 1] or not a number, is held at the ends.
TEST(StraightAlpha, ColourBeyondItsCoverageAndOddValuesAreHeldAtTheEnds) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<float> drawn = {0.8f, 0.3f, 1.5f, 0.5f,    // colour over alpha
                                    0.2f, 0.1f, 0.05f, 0.0f,   // colour without coverage
                                    -0.5f, nan, 2.0f, 1.25f,   // nothing in range
                                    0.25f, 0.5f, 1.0f, 1.0f};  // opaque
  std::vector<std::uint8_t> straight(16);
  straight_alpha_pixels(drawn.data(), 4, straight.data());
  EXPECT_EQ(straight, (std::vector<std::uint8_t>{255, 152, 255, 128,  //
                                                 0, 0, 0, 0,          //
                                                 0, 0, 255, 255,      //
                                                 64, 128, 255, 255}));
  std::vector<std::uint8_t> opaque(16);
  opaque_pixels(drawn.data(), 4, opaque.data());
  EXPECT_EQ(opaque, (std::vector<std::uint8_t>{204, 77, 255, 128,  //
                                               51, 26, 13, 0,      //
                                               0, 0, 255, 255,     //
                                               64, 128, 255, 255}));
}

// The light of an additive frame, added by a game in either usual way over
// any colour, comes back as the frame drawn over that colour within one
// level: "source alpha, one" on the straight pixel, "one, one" on the pixel
// premultiplied with rounding as an engine does on upload.
TEST(AdditiveLight, AddedEitherWayOverAnyColourGivesTheFrameDrawnOverItWithinOneLevel) {
  std::vector<float> drawn;
  constexpr int steps = 120;
  for (int r = 0; r <= steps; ++r)
    for (int g = 0; g <= steps; g += 7)
      for (const float b : {0.0f, 0.003f, 0.5f, 1.0f, 1.7f})
        drawn.insert(drawn.end(), {float(r) / steps, float(g) / steps, b, 0.37f});
  const std::size_t pixels = drawn.size() / 4;
  std::vector<std::uint8_t> light(pixels * 4);
  additive_light_pixels(drawn.data(), pixels, light.data());
  for (const int background : {0, 32, 128, 200, 255}) {
    SCOPED_TRACE(background);
    for (std::size_t i = 0; i < pixels; ++i) {
      const float* d = &drawn[i * 4];
      const std::uint8_t* s = &light[i * 4];
      for (int c = 0; c < 3; ++c) {
        const long over = std::min(255L, std::lround((background / 255.0 + d[c]) * 255));
        const long straight = std::min(255L, std::lround(background + s[c] * s[3] / 255.0));
        const long premultiplied = std::min(255L, background + std::lround(s[c] * s[3] / 255.0));
        ASSERT_LE(std::abs(straight - over), 1) << "light " << d[c] << " channel " << c;
        ASSERT_LE(std::abs(premultiplied - over), 1) << "light " << d[c] << " channel " << c;
      }
    }
  }
  // No light is nothing at all, so that viewers show it transparent.
  const float dark[4] = {0, 0, 0, 0.5f};
  std::uint8_t nothing[4];
  additive_light_pixels(dark, 1, nothing);
  EXPECT_EQ(std::vector<std::uint8_t>(nothing, nothing + 4), std::vector<std::uint8_t>(4, 0));
}

}  // namespace brismere
