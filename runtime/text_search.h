#pragma once

#include <boost/regex.hpp>

#include <string>
#include <vector>

// The emitter file reader walks its text with a cursor and searches forward
// from it, never past a limit.
using text_cursor = std::string::const_iterator;
using text_match = boost::match_results<text_cursor>;

// A regular expression (default Perl syntax) with every character a match of
// it can begin with. Boost.Regex runs its matcher at each position of a text
// for patterns such as "-?\d+", about 150 ns a position: seconds for a few
// megabytes without a digit. The search below tries the pattern only where
// one of these characters stands, which gives the same first match.
struct text_pattern {
  text_pattern(const char* expression, const char* first_characters)
      : regex(expression), first_characters(first_characters) {}

  boost::regex regex;
  std::string first_characters;
};

// A search that finds nothing from some position finds nothing from any later
// one toward the same limit. The reader's key loop may repeat one failing value
// search once per key ("dir:dir:dir:..."); remembering the miss keeps such a
// text linear instead of rescanning the rest of the block for every key.
class search_memo {
 public:
  bool known_miss(const text_pattern& pattern, text_cursor from, text_cursor limit) const;
  void record_miss(const text_pattern& pattern, text_cursor from, text_cursor limit);

 private:
  struct miss {
    const text_pattern* pattern;
    text_cursor from;
    text_cursor limit;
  };
  // One entry per pattern: a parse uses a handful of patterns.
  std::vector<miss> misses_;
};

// Finds the first match of `pattern` in [from, limit). A search the regex
// engine abandons (it throws on runaway backtracking or memory) counts as no
// match, so no input can escape as an exception. Use the match's iterators:
// its position() counts from where the match begins, not from `from`.
bool search_text(text_cursor from, text_cursor limit, const text_pattern& pattern,
                 text_match& match, search_memo* memo = nullptr);
