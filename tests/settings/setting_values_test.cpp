/*
 * Runs the readers of setting texts, parse_whole_number and parse_rgb_colour, over tables of
 * accepted and refused texts. A refused text has to come back as an empty optional, not as a
 * default value. Accepted colours also go through rgb_colour_text and back, so reader and writer
 * are held to the same format.
 */
#include "settings/setting_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace brismere {

namespace {

TEST(SettingValues, WholeNumbersAreReadStrictly) {
  struct number_case {
    std::string text;
    std::optional<long> expected;
  };
  // The text 6O ends in a capital letter O, not a zero.
  const number_case cases[] = {
      {"60", 60},        {"-120", -120},  {"0", 0},           {"", std::nullopt},
      {" 60", std::nullopt}, {"60 ", std::nullopt}, {"+60", std::nullopt}, {"6O", std::nullopt},
      {"60.0", std::nullopt}, {"1,000", std::nullopt}, {"0x3c", std::nullopt},
      {"99999999999999999999999", std::nullopt},  // beyond long: refused, not wrapped
  };
  for (const number_case& c : cases) {
    EXPECT_EQ(parse_whole_number(c.text), c.expected) << "\"" << c.text << "\"";
  }
}

TEST(SettingValues, ColoursAreHashAndSixHexDigits) {
  struct colour_case {
    std::string text;
    bool valid;
    packed_color expected;
  };
  const colour_case cases[] = {
      {"#000000", true, {0, 0, 0, 255}},
      {"#ff8000", true, {255, 128, 0, 255}},
      {"#FF8000", true, {255, 128, 0, 255}},
      {"#0a0B0c", true, {10, 11, 12, 255}},
      {"ff8000", false, {}},
      {"#ff800", false, {}},
      {"#ff80000", false, {}},
      {"#-f8000", false, {}},
      {"#ff80 0", false, {}},
      {"#gg0000", false, {}},
      {"", false, {}},
  };
  for (const colour_case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    const auto colour = parse_rgb_colour(c.text);
    ASSERT_EQ(colour.has_value(), c.valid);
    // The ASSERT above has already checked that a refusal was expected; a refused text has no
    // colour to take apart.
    if (!colour) continue;
    EXPECT_EQ(colour->r, c.expected.r);
    EXPECT_EQ(colour->g, c.expected.g);
    EXPECT_EQ(colour->b, c.expected.b);
    EXPECT_EQ(colour->a, 255);
    // What is written reads back the same.
    const auto again = parse_rgb_colour(rgb_colour_text(*colour));
    ASSERT_TRUE(again);
    EXPECT_EQ(rgb_colour_text(*again), rgb_colour_text(*colour));
  }
  // Alpha is not written: 1, 171 and 255 become 01, ab and ff, padded and in lower case, and the 0
  // leaves no trace.
  EXPECT_EQ(rgb_colour_text({1, 171, 255, 0}), "#01abff");
}

}  // namespace

}  // namespace brismere
