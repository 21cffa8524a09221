#include "runtime/text_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The search tries a pattern only where one of its first characters stands;
// on random text it must find exactly what a plain regex search finds.
TEST(TextSearchTest, FindsWhatAPlainSearchFindsOnRandomText) {
  struct pattern_case {
    const char* expression;
    const char* first_characters;
  };
  const pattern_case patterns[] = {
      {R"(-?(\d+(\.\d+)?|\.\d+)([eE][-+]?\d+)?)", "-.0123456789"},
      {R"(-?\d+)", "-0123456789"},
      {R"re("([^"]*)")re", "\""},
      {R"(<\\color_map>)", "<"},
  };
  const std::string alphabet = "0123456789--..eE+\"\"<\\color_map>ab :";
  std::mt19937 random(2024);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 30);
  for (const auto& p : patterns) {
    SCOPED_TRACE(p.expression);
    const text_pattern pattern(p.expression, p.first_characters);
    for (int round = 0; round < 3000; ++round) {
      std::string text;
      for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
      text_match found;
      boost::smatch expected;
      const bool plain = boost::regex_search(text.cbegin(), text.cend(), expected, pattern.regex);
      ASSERT_EQ(search_text(text.cbegin(), text.cend(), pattern, found), plain) << text;
      if (plain) {
        ASSERT_TRUE(found[0].first == expected[0].first) << text;
        ASSERT_EQ(found.str(), expected.str()) << text;
      }
    }
  }
}

TEST(TextSearchTest, MemoAnswersRepeatedMissesTowardTheSameLimitOnly) {
  const text_pattern digit(R"(\d)", "0123456789");
  const std::string text = "abc 7";
  const text_cursor limit = text.cbegin() + 4;  // the digit lies beyond
  search_memo memo;
  text_match match;
  EXPECT_FALSE(search_text(text.cbegin(), limit, digit, match, &memo));
  EXPECT_TRUE(memo.known_miss(digit, text.cbegin() + 2, limit));
  EXPECT_FALSE(memo.known_miss(digit, text.cbegin() + 2, text.cend()));
  EXPECT_TRUE(search_text(text.cbegin() + 2, text.cend(), digit, match, &memo));
}

}  // namespace
