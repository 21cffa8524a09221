#include "runtime/text_search.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool find_first_match(text_cursor from, text_cursor limit, const text_pattern& pattern,
                      text_match& match) {
  const auto& first = pattern.first_characters;
  for (text_cursor at = from;; ++at) {
    at = std::find_first_of(at, limit, first.begin(), first.end());
    if (at == limit) return false;
    // Anchored at a possible start: the match, if any, is the one a search
    // from `from` would find, since no earlier position can begin one. As in
    // that search, the matcher may look behind `at`, back to `from`.
    auto flags = boost::match_continuous;
    if (at != from) flags |= boost::match_prev_avail;
    if (boost::regex_search(at, limit, match, pattern.regex, flags, from)) return true;
  }
}

}  // namespace

bool search_memo::known_miss(const text_pattern& pattern, text_cursor from,
                             text_cursor limit) const {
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
  bool found = false;
  try {
    found = find_first_match(from, limit, pattern, match);
  } catch (const std::runtime_error&) {
    found = false;
  }
  if (!found && memo) memo->record_miss(pattern, from, limit);
  return found;
}
