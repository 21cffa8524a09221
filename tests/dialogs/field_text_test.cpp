/*
 * Checks the number conversions behind the editors' fields: float to int for any input, and text
 * that ignores the global locale.
 */
#include "dialogs/field_text.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/dialogs/comma_locale.h"

namespace brismere {

namespace {

TEST(FieldTextTest, TruncatesTowardZeroAndSaturatesOutsideInt) {
  struct truncation_case {
    float value;
    int truncated;
  };
  const int int_max = std::numeric_limits<int>::max();
  const int int_min = std::numeric_limits<int>::min();
  // The float 2147483648 is one past the largest int and saturates, while -2147483648 is exactly
  // the smallest and converts as it is.
  const truncation_case cases[] = {
      {254.9f, 254},       {-5.7f, -5},          {-0.99f, 0},
      {1e20f, int_max},    {-1e20f, int_min},    {-2147483648.0f, int_min},
      {2147483648.0f, int_max},
      {std::numeric_limits<float>::infinity(), int_max},
      {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(truncated_to_int(c.value), c.truncated);
  }
}

TEST(FieldTextTest, WritesFullStopsAndNoGroupingUnderACommaLocale) {
  global_comma_locale comma;
  // The double nearest 0.005 lies slightly above it and rounds up to 0.01; -0.125 is an exact tie
  // and goes to the even digit, -0.12.
  EXPECT_EQ(two_decimals_text(1234.5), "1234.50");
  EXPECT_EQ(two_decimals_text(0.005), "0.01");
  EXPECT_EQ(two_decimals_text(-0.125), "-0.12");
  EXPECT_EQ(whole_number_text(-12345), "-12345");
}

}  // namespace

}  // namespace brismere
