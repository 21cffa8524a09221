// What the colour map editor shows of colours, read back from the screen.
#include <gtest/gtest.h>

#include "dialogs/color_map_strip.h"
#include "wx_images/checkerboard.h"
#include "tests/dialogs/color_map_dialog_fixture.h"

namespace brismere {

namespace {

using ColorMapViewTest = color_map_dialog_test;

bool rgb_is(const wxImage& image, int x, int y, int r, int g, int b) {
  return image.GetRed(x, y) == r && image.GetGreen(x, y) == g && image.GetBlue(x, y) == b;
}

// Whether some pixel shows the colour, and the first row where one does.
int first_row_showing(const wxImage& image, int r, int g, int b) {
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (rgb_is(image, x, y, r, g, b)) return y;
    }
  }
  return -1;
}

// A colour with its alpha over either square of the checkerboard.
int first_row_showing_through(const wxImage& image, packed_color c) {
  int found = -1;
  for (std::uint8_t shade : {checker_light, checker_dark}) {
    const int y = first_row_showing(image, over_shade(c.r, c.a, shade),
                                    over_shade(c.g, c.a, shade), over_shade(c.b, c.a, shade));
    if (y >= 0 && (found < 0 || y < found)) found = y;
  }
  return found;
}

}  // namespace

TEST_F(ColorMapViewTest, TheStripShowsTheWholeMapAsParticlesGetIt) {
  add_point({"0.5", "0", "255", "0", "255"});
  color_map_strip* strip = dialog->strip;
  ASSERT_TRUE(gui::pump_until([&] { return strip->IsShownOnScreen(); }));
  gui::pump(gui::milliseconds(200));
  const wxImage shown = gui::screen_pixels(strip);
  ASSERT_TRUE(shown.IsOk());
  const int width = shown.GetWidth();
  ASSERT_GT(width, 100);
  for (int x : {0, width / 5, width / 3, width / 2, 2 * width / 3, width - 1}) {
    SCOPED_TRACE(x);
    const packed_color expected = emitter->color_fun.packed_color_at(float(x) / float(width - 1));
    EXPECT_TRUE(rgb_is(shown, x, 1, expected.r, expected.g, expected.b))
        << int(shown.GetRed(x, 1)) << " " << int(shown.GetGreen(x, 1)) << " "
        << int(shown.GetBlue(x, 1));
  }
  // The middle column is the point just added; the lower half shows its
  // alpha: opaque green there, see-through blue at the end.
  EXPECT_TRUE(rgb_is(shown, (width - 1) / 2, shown.GetHeight() - 1, 0, 255, 0));
  const packed_color end = emitter->color_fun.packed_color_at(1);
  EXPECT_EQ(first_row_showing(shown, end.r, end.g, end.b), 0);
  EXPECT_GT(first_row_showing_through(shown, end), shown.GetHeight() / 2 - 1);
}

TEST_F(ColorMapViewTest, EachRowShowsASwatchOfItsColourWithItsAlpha) {
  ASSERT_TRUE(gui::pump_until([&] { return dialog->box->IsShownOnScreen(); }));
  gui::pump(gui::milliseconds(200));
  wxImage shown = gui::screen_pixels(dialog->box);
  ASSERT_TRUE(shown.IsOk());
  const packed_color magenta{255, 0, 255, 140};
  const packed_color blue{0, 0, 255, 10};
  const int magenta_row = first_row_showing(shown, 255, 0, 255);
  const int blue_row = first_row_showing(shown, 0, 0, 255);
  ASSERT_GE(magenta_row, 0);
  ASSERT_GE(blue_row, 0);
  EXPECT_LT(magenta_row, blue_row);  // the rows' order
  EXPECT_GE(first_row_showing_through(shown, magenta), 0);
  EXPECT_GE(first_row_showing_through(shown, blue), 0);
  // The rows' text stays as it was.
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));

  // A changed point shows its new colour.
  select(1);
  type(dialog->selected_fields, {"0.3", "0", "255", "0", "255"});
  press(id_change);
  gui::pump(gui::milliseconds(200));
  shown = gui::screen_pixels(dialog->box);
  EXPECT_LT(first_row_showing(shown, 255, 0, 255), 0);
  EXPECT_GE(first_row_showing(shown, 0, 255, 0), 0);
}

}  // namespace brismere
