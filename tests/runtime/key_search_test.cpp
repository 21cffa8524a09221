#include "runtime/key_search.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <random>
#include <string>
#include <vector>

namespace brismere {

namespace {

// Every key a text yields, searching on from after each colon.
std::vector<std::string> keys_found(const std::string& text) {
  std::vector<std::string> keys;
  key_position key;
  for (text_cursor at = text.cbegin(); find_key(at, text.cend(), key); at = key.colon + 1)
    keys.emplace_back(key.begin, key.colon);
  return keys;
}

std::vector<std::string> keys_by_regex(const std::string& text) {
  static const boost::regex pattern(R"((\S*?):)");
  std::vector<std::string> keys;
  boost::smatch match;
  for (text_cursor at = text.cbegin(); boost::regex_search(at, text.cend(), match, pattern);
       at = match[0].second)
    keys.push_back(match.str(1));
  return keys;
}

TEST(KeySearchTest, KeyIsTheNonSpaceRunDirectlyBeforeTheColon) {
  EXPECT_EQ(keys_found("<standard_emitter>\r\n\r\ndir: 3\r\n"), std::vector<std::string>{"dir"});
  EXPECT_EQ(keys_found("dir : 1"), std::vector<std::string>{""});
  EXPECT_EQ(keys_found("dir:1g:2"), (std::vector<std::string>{"dir", "1g"}));
  // Of a run with two colons the first part is the key; the rest is the next.
  EXPECT_EQ(keys_found("a:b:"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(keys_found("no key here"), std::vector<std::string>{});
}

TEST(KeySearchTest, FindsWhatTheLazyPatternFindsOnRandomText) {
  // Short texts over the characters that matter: colons, the six white-space
  // characters, other control and high bytes that are not white space.
  const std::string alphabet = std::string("ab:: \t\n\v\f\r\x1c\x85\xa0\xff", 15) + '\0';
  std::mt19937 random(12345);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, 24);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
    ASSERT_EQ(keys_found(text), keys_by_regex(text)) << "round " << round;
  }
}

}  // namespace

}  // namespace brismere
