/*
 * Checks the checkerboard drawn behind transparent pictures from its parts up: which shade a
 * pixel's square has, how one colour component is blended over a shade, and how a whole wxImage is
 * flattened in place. The expected blends at alpha 0 also pin the shades themselves, 204 for light
 * and 153 for dark.
 */
#include "wx_images/checkerboard.h"

#include <string>

#include <gtest/gtest.h>

namespace brismere {

TEST(Checkerboard, AlphaShowsTheSquaresThroughInProportion) {
  // Light squares start at the top left; `cell` pixels a side.
  EXPECT_EQ(checker_shade(0, 0, 4), checker_light);
  EXPECT_EQ(checker_shade(3, 3, 4), checker_light);
  // With a cell of 4, pixel 3 is the last of the first square and pixel 4 the first of the next.
  // One step across or down changes the shade, a step in both directions restores it.
  EXPECT_EQ(checker_shade(4, 0, 4), checker_dark);
  EXPECT_EQ(checker_shade(0, 4, 4), checker_dark);
  EXPECT_EQ(checker_shade(4, 4, 4), checker_light);

  struct blend_case {
    int component, alpha, shade, expected;
  };
  const blend_case cases[] = {
      {255, 255, checker_dark, 255},  {0, 255, checker_light, 0},
      {255, 0, checker_dark, 153},    {0, 0, checker_light, 204},
      {255, 128, checker_dark, 204},  // 255 x 128/255 + 153 x 127/255, rounded
      {0, 128, checker_light, 102},
  };
  for (const blend_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.component) + " at alpha " + std::to_string(c.alpha));
    EXPECT_EQ(over_shade(std::uint8_t(c.component), std::uint8_t(c.alpha), std::uint8_t(c.shade)),
              c.expected);
  }
}

TEST(Checkerboard, FlatteningReplacesAlphaByTheSquaresBehindIt) {
  wxImage image(8, 4);
  image.SetRGB(wxRect(0, 0, 8, 4), 255, 0, 0);
  image.InitAlpha();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) image.SetAlpha(x, y, x < 4 ? 0 : 255);
  }
  flatten_over_checkerboard(image, 2);
  EXPECT_FALSE(image.HasAlpha());
  // Transparent half: the squares alone; opaque half: the colour alone.
  EXPECT_EQ(image.GetRed(0, 0), checker_light);
  // Here the cell is 2, so (2, 0) lies one square to the right and is dark.
  EXPECT_EQ(image.GetGreen(2, 0), checker_dark);
  EXPECT_EQ(image.GetBlue(2, 2), checker_light);
  EXPECT_EQ(image.GetRed(5, 1), 255);
  EXPECT_EQ(image.GetGreen(5, 1), 0);

  // Without alpha nothing changes.
  wxImage opaque(2, 2);
  opaque.SetRGB(wxRect(0, 0, 2, 2), 1, 2, 3);
  flatten_over_checkerboard(opaque, 1);
  EXPECT_EQ(opaque.GetRed(1, 1), 1);
  EXPECT_EQ(opaque.GetBlue(0, 1), 3);
}

}  // namespace brismere
