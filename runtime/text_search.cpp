/*
 * Searches text forward for fixed tags or for values a matcher function recognises. search_text
 * asks the memo first, then jumps between characters that can begin a match and has the pattern
 * try there. A search that fails is recorded, so a later one toward the same limit can end at
 * once.
 */
#include "runtime/text_search.h"

#include <algorithm>
#include <utility>

namespace brismere {

text_cursor skip_digits(text_cursor at, text_cursor limit) {
  while (at != limit && *at >= '0' && *at <= '9') ++at;
  return at;
}

text_pattern::text_pattern(std::string literal)
    : literal_(std::move(literal)), first_characters_(literal_.substr(0, 1)) {}

text_pattern::text_pattern(matcher match_at, std::string first_characters)
    : matcher_(match_at), first_characters_(std::move(first_characters)) {}

std::optional<text_cursor> text_pattern::match_at(text_cursor at, text_cursor limit) const {
  if (matcher_) return matcher_(at, limit);
  // The length is tested first because std::equal would otherwise read past the limit.
  if (static_cast<std::size_t>(limit - at) < literal_.size() ||
      !std::equal(literal_.begin(), literal_.end(), at))
    return std::nullopt;
  return at + static_cast<std::ptrdiff_t>(literal_.size());
}

bool search_memo::known_miss(const text_pattern& pattern, text_cursor from,
                             text_cursor limit) const {
  // A miss from position 10 answers for 10 and later, not for 9. Patterns are told apart by
  // address, so a pattern must outlive the memo's use of it.
  return std::any_of(misses_.begin(), misses_.end(), [&](const miss& m) {
    return m.pattern == &pattern && m.limit == limit && from >= m.from;
  });
}

void search_memo::record_miss(const text_pattern& pattern, text_cursor from, text_cursor limit) {
  for (auto& m : misses_) {
    if (m.pattern == &pattern) {
      m = {&pattern, from, limit};
      return;
    }
  }
  misses_.push_back({&pattern, from, limit});
}

bool search_text(text_cursor from, text_cursor limit, const text_pattern& pattern,
                 text_match& match, search_memo* memo) {
  if (memo && memo->known_miss(pattern, from, limit)) return false;
  const std::string& first = pattern.first_characters();
  for (text_cursor at = from;; ++at) {
    at = std::find_first_of(at, limit, first.begin(), first.end());
    if (at == limit) break;
    if (const auto end = pattern.match_at(at, limit)) {
      match = {at, *end};
      return true;
    }
  }
  if (memo) memo->record_miss(pattern, from, limit);
  return false;
}

}  // namespace brismere
