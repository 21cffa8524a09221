/*
 * Runs the reader's value patterns and Boost regular expressions over the same texts and requires
 * equal matches. Both walks turn a match into "offset:text", so a difference in place, length or
 * order shows up as unequal lists. A literal tag and the memo of failed searches are tested
 * directly, with limits that cut the text short.
 */
#include "runtime/text_search.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <string>

#include "runtime/value_patterns.h"
#include "tests/runtime/pattern_texts.h"

namespace brismere {

namespace {

struct pattern_case {
  const char* expression;
  const text_pattern& pattern;
};

// Every pattern the file reader searches with, beside the regular expression
// (Perl syntax) it stands for.
const pattern_case reader_patterns[] = {
    {R"(-?(\d+(\.\d+)?|\.\d+)([eE][-+]?\d+)?)", float_value_pattern()},
    {R"(-?\d+)", int_value_pattern()},
    {R"re("([^"]*)")re", quoted_string_pattern()},
};

// Every match in turn, each search starting where the last match ended, as
// the reader walks a text.
std::vector<std::string> matches_found(const std::string& text, const text_pattern& pattern) {
  std::vector<std::string> found;
  text_match match;
  // The walk ends only because no pattern here matches empty text: an empty match would leave the
  // cursor where it was. With the whole-number pattern, "1-2" gives "0:1" and then "1:-2".
  for (text_cursor at = text.cbegin(); search_text(at, text.cend(), pattern, match);
       at = match.end)
    found.push_back(std::to_string(match.begin - text.cbegin()) + ":" + match.str());
  return found;
}

std::vector<std::string> matches_by_regex(const std::string& text, const boost::regex& regex) {
  std::vector<std::string> found;
  boost::smatch match;
  // Starting in the middle of the text is harmless, since these expressions have no anchors and
  // never look behind the start.
  for (text_cursor at = text.cbegin(); boost::regex_search(at, text.cend(), match, regex);
       at = match[0].second)
    found.push_back(std::to_string(match[0].first - text.cbegin()) + ":" + match.str());
  return found;
}

void expect_same_matches(const std::vector<std::string>& texts) {
  for (const auto& p : reader_patterns) {
    SCOPED_TRACE(p.expression);
    const boost::regex regex(p.expression);
    // ASSERT leaves only this helper, at the first text that differs; a test that calls it twice
    // still makes its second call.
    for (const auto& text : texts)
      ASSERT_EQ(matches_found(text, p.pattern), matches_by_regex(text, regex))
          << "text \"" << text.substr(0, 60) << "\" of " << text.size() << " bytes";
  }
}

TEST(TextSearchTest, ValuePatternsFindWhatTheirRegularExpressionsFindOnRandomText) {
  expect_same_matches(random_texts("0123456789--..eE+\"\"<\\color_map>ab :\n\xb2", 2024));
  expect_same_matches(random_texts("09-.eE+-\"", 77, 4000, 12));
}

TEST(TextSearchTest, ValuePatternsFindWhatTheirRegularExpressionsFindOnHostileText) {
  expect_same_matches(hostile_texts());
}

TEST(TextSearchTest, LiteralFindsTheFirstWholeOccurrenceBeforeTheLimit) {
  const text_pattern tag("<\\color_map>");
  const std::string text = "<\\color_ma <<\\color_map><\\color_map>";
  text_match match;
  ASSERT_TRUE(search_text(text.cbegin(), text.cend(), tag, match));
  // The cut-off tag fills 0 to 9, a space is at 10 and a stray "<" at 11. The search must start
  // afresh at the "<" right after it, so the match is 12 to 24.
  EXPECT_EQ(match.begin - text.cbegin(), 12);
  EXPECT_EQ(match.end - text.cbegin(), 24);
  // Cut short by the limit, the occurrence does not count.
  EXPECT_FALSE(search_text(text.cbegin(), text.cbegin() + 23, tag, match));
  EXPECT_FALSE(search_text(text.cbegin(), text.cbegin(), tag, match));
}

TEST(TextSearchTest, MemoAnswersRepeatedMissesTowardTheSameLimitOnly) {
  const text_pattern& number = int_value_pattern();
  const std::string text = "abc 7";
  const text_cursor limit = text.cbegin() + 4;  // the digit lies beyond
  search_memo memo;
  text_match match;
  EXPECT_FALSE(search_text(text.cbegin(), limit, number, match, &memo));
  // Nothing found from 0 to 4 means nothing from 2 to 4 either. With the limit at the end of the
  // text the miss proves nothing, and the 7 is found.
  EXPECT_TRUE(memo.known_miss(number, text.cbegin() + 2, limit));
  EXPECT_FALSE(memo.known_miss(number, text.cbegin() + 2, text.cend()));
  EXPECT_TRUE(search_text(text.cbegin() + 2, text.cend(), number, match, &memo));
}

}  // namespace

}  // namespace brismere
