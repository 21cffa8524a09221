/*
 * Checks the readers that take the next number or quoted string from a text and move a cursor past
 * it. The cases compare the result, the value and, for floats and strings, the text left after the
 * cursor. A failed read must leave both value and cursor alone, so each value starts as something
 * recognisable.
 */
#include "runtime/value_readers.h"

#include <gtest/gtest.h>

#include <string>

namespace brismere {

namespace {

struct float_case {
  std::string text;
  bool found;
  float value;
  std::string rest;  // what follows the cursor afterwards
};

TEST(ValueReadersTest, ReadFloatTakesTheFirstNumberWithSignFractionAndExponent) {
  // Text before the number is skipped: ": -.5 )" gives -0.5 and leaves " )". An out-of-range
  // number still counts as found, and the cursor passes it.
  const float_case cases[] = {
      {"abc 12.5x", true, 12.5f, "x"},
      {": -.5 )", true, -0.5f, " )"},
      {"g: 5e-05\n", true, 5e-05f, "\n"},
      {"1e+07", true, 1e+07f, ""},
      {"-1.5E3,", true, -1500.0f, ","},
      {"2.5e", true, 2.5f, "e"},        // an exponent letter without digits is not read
      {"1.", true, 1.0f, "."},          // nor is a point without digits
      {"- 5", true, 5.0f, ""},          // a sign must touch its digits
      {"--7", true, -7.0f, ""},
      {"1e99", true, 0.0f, ""},         // out of float range converts to 0
      {"no number here", false, 42.0f, "no number here"},
      {"", false, 42.0f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    // The cases that find nothing expect this 42 back, which shows that the reader did not write
    // to it.
    float value = 42.0f;
    text_cursor cursor = c.text.cbegin();
    EXPECT_EQ(read_float(value, cursor, c.text.cend()), c.found);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(std::string(cursor, c.text.cend()), c.rest);
  }
}

TEST(ValueReadersTest, ReadsStopAtTheLimit) {
  const std::string text = "ab 12345 \"quoted\"";
  text_cursor cursor = text.cbegin();
  int whole = 0;
  // The limit falls after "ab 123", so the number is cut to 123 and the cursor stops before "45".
  EXPECT_TRUE(read_int(whole, cursor, text.cbegin() + 6));
  EXPECT_EQ(whole, 123);

  std::string quoted = "unchanged";
  text_cursor before = cursor;
  // The limit leaves out the closing quote, so the string is unclosed for this read although the
  // text goes on.
  EXPECT_FALSE(read_quoted_string(quoted, cursor, text.cend() - 1));
  EXPECT_EQ(quoted, "unchanged");
  EXPECT_TRUE(cursor == before);
}

TEST(ValueReadersTest, ReadIntTakesASignedWholeNumber) {
  struct int_case {
    std::string text;
    bool found;
    int value;
  };
  // Reading stops at the first character that is no digit, so 2.5 gives 2, not a rounded 3.
  // Leading zeros do not mean octal.
  const int_case cases[] = {
      {"emit_rate: 2.5", true, 2},
      {"x-42y", true, -42},
      {"007", true, 7},
      {"99999999999", true, 0},  // out of int range converts to 0
      {"none", false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    int value = -1;
    text_cursor cursor = c.text.cbegin();
    EXPECT_EQ(read_int(value, cursor, c.text.cend()), c.found);
    EXPECT_EQ(value, c.value);
  }
}

TEST(ValueReadersTest, ReadQuotedStringTakesTheTextBetweenTheNextTwoQuotes) {
  struct string_case {
    std::string text;
    bool found;
    std::string value;
    std::string rest;
  };
  // There is no escaping: a backslash is an ordinary character, and the second quote ends the
  // string whatever follows. An empty string counts as found and replaces the old value.
  const string_case cases[] = {
      {"texture_file: \"particle_images\\particle8.rgb\"\n", true,
       "particle_images\\particle8.rgb", "\n"},
      {"\"\" tail", true, "", " tail"},
      {"\"a\"b.rgb\"", true, "a", "b.rgb\""},
      {"\"with: colon and\nbreak\"", true, "with: colon and\nbreak", ""},
      {"\"unclosed", false, "old", "\"unclosed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    std::string value = "old";
    text_cursor cursor = c.text.cbegin();
    EXPECT_EQ(read_quoted_string(value, cursor, c.text.cend()), c.found);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::string(cursor, c.text.cend()), c.rest);
  }
}

}  // namespace

}  // namespace brismere
