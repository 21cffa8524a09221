#include "dialogs/color_point_row_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "tests/dialogs/comma_locale.h"

namespace brismere {

namespace {

// printf in the C locale (the C locale is never changed by these tests) is
// the reference for the row format.
std::string printf_row(const color_point& p) {
  char text[256];
  std::snprintf(text, sizeof text, "%#03.2f :: (%03d , %03d , %03d, %03d)", double(p.key),
                int(p.color.r), int(p.color.g), int(p.color.b), int(p.color.a));
  return text;
}

struct row_case {
  color_point point;
  std::string row;
};

TEST(ColorPointRowTextTest, MatchesPrintfWithComponentsTruncatedTowardZero) {
  const row_case cases[] = {
      {{0.3f, {255, 0, 255, 140}}, "0.30 :: (255 , 000 , 255, 140)"},
      {{0.0f, {255, 255, 255, 100}}, "0.00 :: (255 , 255 , 255, 100)"},
      {{1.0f, {0, 0, 255, 10}}, "1.00 :: (000 , 000 , 255, 010)"},
      // Truncation toward zero, not rounding and not flooring.
      {{0.5f, {254.9f, 0.99f, -0.99f, -5.7f}}, "0.50 :: (254 , 000 , 000, -05)"},
      {{0.5f, {300, 1000, 12345, -123}}, "0.50 :: (300 , 1000 , 12345, -123)"},
      // Keys round half-way cases as printf does, including negative ones.
      {{-0.2f, {1, 2, 3, 4}}, "-0.20 :: (001 , 002 , 003, 004)"},
      {{0.125f, {9, 99, 999, 9999}}, "0.12 :: (009 , 099 , 999, 9999)"},
      {{0.375f, {0, 0, 0, 0}}, "0.38 :: (000 , 000 , 000, 000)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(color_point_row_text(c.point), c.row);
    EXPECT_EQ(printf_row(c.point), c.row);
  }
}

TEST(ColorPointRowTextTest, ComponentsOutsideIntDoNotBreakTheRow) {
  // An imported file may hold any float; a plain conversion to int would be
  // undefined for these.
  const float huge = 1e20f;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(color_point_row_text({0.5f, {huge, -huge, nan, 7}}),
            "0.50 :: (2147483647 , -2147483648 , 000, 007)");
}

TEST(ColorPointRowTextTest, UsesFullStopsUnderACommaLocale) {
  global_comma_locale comma;
  EXPECT_EQ(color_point_row_text({0.3f, {1234, 0, 255, 140}}), "0.30 :: (1234 , 000 , 255, 140)");
}

}  // namespace

}  // namespace brismere
