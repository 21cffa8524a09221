/*
 * Runs a regex search over a text range and can remember failures in a memo, so that a hopeless
 * search is not repeated.
 */
#include "files/text_search.h"

#include <algorithm>
#include <stdexcept>

bool search_memo::known_miss(const boost::regex& pattern, text_cursor from,
                             text_cursor limit) const {
  return std::any_of(misses_.begin(), misses_.end(), [&](const miss& m) {
    // A miss from position 10 also answers a search from 15 to the same limit. Patterns are
    // compared by address, not by content.
    return m.pattern == &pattern && m.limit == limit && from >= m.from;
  });
}

void search_memo::record_miss(const boost::regex& pattern, text_cursor from, text_cursor limit) {
  for (auto& m : misses_) {
    if (m.pattern == &pattern) {
      m = {&pattern, from, limit};
      return;
    }
  }
  misses_.push_back({&pattern, from, limit});
}

bool search_text(text_cursor from, text_cursor limit, const boost::regex& pattern,
                 text_match& match, search_memo* memo) {
  if (memo && memo->known_miss(pattern, from, limit)) return false;
  bool found = false;
  try {
    found = boost::regex_search(from, limit, match, pattern);
  } catch (const std::runtime_error&) {
    // A search the regex library gives up on counts as a miss, and is remembered as one.
    found = false;
  }
  if (!found && memo) memo->record_miss(pattern, from, limit);
  return found;
}
