#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brismere {

// The emitter file reader walks its text with a cursor and searches forward
// from it, never past a limit.
using text_cursor = std::string::const_iterator;

// What a search found: the text [begin, end).
struct text_match {
  text_cursor begin;
  text_cursor end;

  std::string str() const { return std::string(begin, end); }
};

// The end of the run of ASCII digits that starts at `at` (`at` itself when
// there is none): the digits "\d" has in the classic locale.
text_cursor skip_digits(text_cursor at, text_cursor limit);

// Something the reader looks for: a fixed text such as a tag, or a kind of
// value recognised by a function that tries to match where it is told to.
class text_pattern {
 public:
  // The end of the match that begins at `at`, reading nothing at or past
  // `limit`; nullopt when no match begins there. Matchers take the longest
  // match that leftmost-first alternation gives, as a backtracking regex does.
  using matcher = std::optional<text_cursor> (*)(text_cursor at, text_cursor limit);

  explicit text_pattern(std::string literal);

  // `first_characters` holds every character a match can begin with; the
  // search tries the matcher only where one of them stands.
  text_pattern(matcher match_at, std::string first_characters);

  std::optional<text_cursor> match_at(text_cursor at, text_cursor limit) const;

  const std::string& first_characters() const { return first_characters_; }

 private:
  matcher matcher_ = nullptr;
  std::string literal_;
  std::string first_characters_;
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

// Finds the leftmost match of `pattern` in [from, limit).
bool search_text(text_cursor from, text_cursor limit, const text_pattern& pattern,
                 text_match& match, search_memo* memo = nullptr);

}  // namespace brismere
