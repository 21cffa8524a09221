/*
 * Pulls the next number or quoted string out of a text range. Each reader searches forward from
 * the cursor, skipping whatever precedes the match, and moves the cursor just past it; on failure
 * both output and cursor keep their values.
 */
#include "files/value_readers.h"

#include "dialogs/numeric_entry.h"

namespace {

const text_pattern& float_pattern() {
  // The sign covers a fraction-only number too: "-.5" is -0.5, not 0.5.
  static const text_pattern pattern(R"(-?(\d+(\.\d+)?|\.\d+)([eE][-+]?\d+)?)", "-.0123456789");
  return pattern;
}

// Has no notion of a fraction: "3.7" reads as 3, and a second read from the cursor gives 7.
const text_pattern& int_pattern() {
  static const text_pattern pattern(R"(-?\d+)", "-0123456789");
  return pattern;
}

const text_pattern& quoted_string_pattern() {
  static const text_pattern pattern(R"re("([^"]*)")re", "\"");
  return pattern;
}

}  // namespace

bool read_float(float& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!search_text(cursor, limit, float_pattern(), match, memo)) return false;
  output = text_to_float(match.str());
  cursor = match[0].second;
  return true;
}

bool read_int(int& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!search_text(cursor, limit, int_pattern(), match, memo)) return false;
  output = text_to_int(match.str());
  cursor = match[0].second;
  return true;
}

bool read_quoted_string(std::string& output, text_cursor& cursor, text_cursor limit,
                        search_memo* memo) {
  text_match match;
  if (!search_text(cursor, limit, quoted_string_pattern(), match, memo)) return false;
  // Group 1 leaves the quotes out, while the cursor passes the closing one, so it cannot open the
  // next string.
  output = match.str(1);
  cursor = match[0].second;
  return true;
}
