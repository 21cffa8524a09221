#include "runtime/value_readers.h"

#include "runtime/numeric_entry.h"

namespace {

const text_pattern& float_pattern() {
  // The sign covers a fraction-only number too: "-.5" is -0.5, not 0.5.
  static const text_pattern pattern(R"(-?(\d+(\.\d+)?|\.\d+)([eE][-+]?\d+)?)", "-.0123456789");
  return pattern;
}

const text_pattern& int_pattern() {
  static const text_pattern pattern(R"(-?\d+)", "-0123456789");
  return pattern;
}

const text_pattern& quoted_string_pattern() {
  static const text_pattern pattern(R"re("([^"]*)")re", "\"");
  return pattern;
}

// Finds the pattern and moves the cursor past the match, leaving both as they
// are when there is none.
bool take_match(const text_pattern& pattern, text_cursor& cursor, text_cursor limit,
                search_memo* memo, text_match& match) {
  if (!search_text(cursor, limit, pattern, match, memo)) return false;
  cursor = match[0].second;
  return true;
}

}  // namespace

bool read_float(float& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!take_match(float_pattern(), cursor, limit, memo, match)) return false;
  output = text_to_float(match.str());
  return true;
}

bool read_int(int& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!take_match(int_pattern(), cursor, limit, memo, match)) return false;
  output = text_to_int(match.str());
  return true;
}

bool read_quoted_string(std::string& output, text_cursor& cursor, text_cursor limit,
                        search_memo* memo) {
  text_match match;
  if (!take_match(quoted_string_pattern(), cursor, limit, memo, match)) return false;
  output = match.str(1);
  return true;
}
