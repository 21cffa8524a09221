/*
 * Pins down how typed text becomes a number in three stages: a check of its form, a lenient
 * conversion that gives zero when it finds no number in range, and a parse that yields a value
 * only when both are content. Fixed tables settle the edge cases, then the checks are compared
 * with regular expressions on generated texts. The tests share no state; the one about locales
 * sets up its own.
 */
#include "runtime/numeric_entry.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include "tests/dialogs/comma_locale.h"
#include "tests/runtime/pattern_texts.h"

#include <limits>
#include <string>
#include <vector>

namespace brismere {

namespace {

struct check_case {
  std::string text;
  bool is_float;
  bool is_int;
};

TEST(NumericEntryTest, ChecksAcceptExactlyTheSignedDecimalForms) {
  // A lone "-" passes both checks because each digit in the forms is optional, so passing does not
  // yet promise a number. The empty text is the one match of the forms that is refused.
  const check_case cases[] = {
      {"", false, false},
      {"0", true, true},
      {"12", true, true},
      {"-12", true, true},
      {"007", true, true},
      {"-0", true, true},
      {"-", true, true},
      {"0.5", true, false},
      {".5", true, false},
      {"-.5", true, false},
      {"5.", false, false},
      {".", false, false},
      {"+5", false, false},
      {" 5", false, false},
      {"5 ", false, false},
      {"1e3", false, false},
      {"1.2.3", false, false},
      {"--1", false, false},
      {"12abc", false, false},
      {"0.3.1", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(is_float_text(c.text), c.is_float);
    EXPECT_EQ(is_int_text(c.text), c.is_int);
  }
}

TEST(NumericEntryTest, ConversionsReadBaseTenWithOptionalSignAndFraction) {
  EXPECT_EQ(text_to_int("007"), 7);
  EXPECT_EQ(text_to_int("-12"), -12);
  EXPECT_FLOAT_EQ(text_to_float("007"), 7.0f);
  EXPECT_FLOAT_EQ(text_to_float(".5"), 0.5f);
  EXPECT_FLOAT_EQ(text_to_float("-.5"), -0.5f);
  EXPECT_FLOAT_EQ(text_to_float("-0.25"), -0.25f);
  // Reading stops at the first character that cannot continue the number.
  EXPECT_EQ(text_to_int("2.5"), 2);
  EXPECT_FLOAT_EQ(text_to_float("0.3.1"), 0.3f);
}

TEST(NumericEntryTest, TextWithoutANumberInRangeConvertsToZeroAndParsesToNothing) {
  // Sixty nines are close to 1e60, past the largest float of about 3.4e38, so the text overflows
  // both types.
  const std::string huge(60, '9');
  struct no_number_case {
    std::string text;
  };
  // "-" and the two long numbers have an accepted form and fail only in the conversion, while ""
  // and "abc" already fail the check; the parse must turn both kinds into nothing.
  const no_number_case cases[] = {{"-"}, {huge}, {"-" + huge}, {""}, {"abc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\"");
    EXPECT_EQ(text_to_int(c.text), 0);
    EXPECT_EQ(text_to_float(c.text), 0.0f);
    EXPECT_FALSE(parse_int_text(c.text).has_value());
    EXPECT_FALSE(parse_float_text(c.text).has_value());
  }
  // Just outside int but well inside float.
  EXPECT_FALSE(parse_int_text("2147483648").has_value());
  EXPECT_EQ(parse_int_text("2147483647"), std::numeric_limits<int>::max());
  EXPECT_EQ(parse_int_text("-2147483648"), std::numeric_limits<int>::min());
  // 2147483648 is 2 to the 31st, a power of two that a float holds exactly.
  EXPECT_FLOAT_EQ(parse_float_text("2147483648").value(), 2147483648.0f);
}

TEST(NumericEntryTest, ParseAppliesTheCheckBeforeConverting) {
  EXPECT_EQ(parse_int_text("007"), 7);
  EXPECT_FLOAT_EQ(parse_float_text("-.5").value(), -0.5f);
  // These convert to a number but fail the check, so a commit must revert.
  EXPECT_FALSE(parse_int_text("12abc").has_value());
  EXPECT_FALSE(parse_int_text("0.5").has_value());
  EXPECT_FALSE(parse_float_text("1e3").has_value());
  EXPECT_FALSE(parse_float_text("5.").has_value());
}

TEST(NumericEntryTest, ConversionsReadFullStopsUnderACommaLocale) {
  global_comma_locale comma;
  // Under the global comma locale a plain stream would stop at the full stop.
  EXPECT_FLOAT_EQ(text_to_float("0.5"), 0.5f);
  EXPECT_FLOAT_EQ(text_to_float("-1234.75"), -1234.75f);
  EXPECT_EQ(text_to_int("1234"), 1234);
  EXPECT_FLOAT_EQ(parse_float_text(".25").value(), 0.25f);
}

// The checks are these expressions matched against the whole text, where an
// empty match is a rejection.
void expect_checks_match_whole_text_expressions(const std::vector<std::string>& texts) {
  const boost::regex float_form(R"(^-?\d*(\.\d+)?$)");
  const boost::regex int_form(R"(^-?\d*$)");
  const auto matches_whole = [](const std::string& text, const boost::regex& form) {
    boost::smatch match;
    // match_single_line lets ^ and $ match only at the ends of the text; without it "12\nabc"
    // would pass on the strength of its first line.
    return boost::regex_search(text, match, form, boost::match_single_line) &&
           match.length(0) > 0;
  };
  for (const auto& text : texts) {
    // Some of the hostile texts run to 20000 characters, so the trace shows only the first 60.
    SCOPED_TRACE("text \"" + text.substr(0, 60) + "\"");
    ASSERT_EQ(is_float_text(text), matches_whole(text, float_form));
    ASSERT_EQ(is_int_text(text), matches_whole(text, int_form));
  }
}

TEST(NumericEntryTest, ChecksAgreeWithTheirExpressionsOnRandomAndHostileText) {
  // The fixed seed gives the same 6000 texts on each run; at 8 characters or fewer, well-formed
  // numbers have a fair chance of turning up.
  expect_checks_match_whole_text_expressions(random_texts("0123456789-.\n\r e+\xb2", 4242, 6000, 8));
  expect_checks_match_whole_text_expressions(hostile_texts());
}

TEST(NumericEntryTest, TextAfterALineBreakFailsTheCheck) {
  // A number on one line of several is not the text of the field.
  for (const std::string text : {"12\nabc", "abc\n12", "5\n", "\n5", "-.5\r\n"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(is_float_text(text));
    EXPECT_FALSE(is_int_text(text));
    EXPECT_FALSE(parse_float_text(text).has_value());
  }
}

}  // namespace

}  // namespace brismere
