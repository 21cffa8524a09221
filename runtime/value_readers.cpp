/*
 * Reads the next number or quoted text from the emitter file's text. The readers share one path:
 * take_match searches from the cursor and moves it past the match, and only then is the output
 * set.
 */
#include "runtime/value_readers.h"

#include "runtime/numeric_entry.h"
#include "runtime/value_patterns.h"

namespace brismere {

namespace {

// Finds the pattern and moves the cursor past the match, leaving both as they
// are when there is none.
bool take_match(const text_pattern& pattern, text_cursor& cursor, text_cursor limit,
                search_memo* memo, text_match& match) {
  if (!search_text(cursor, limit, pattern, match, memo)) return false;
  cursor = match.end;
  return true;
}

}  // namespace

bool read_float(float& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!take_match(float_value_pattern(), cursor, limit, memo, match)) return false;
  output = text_to_float(match.str());
  return true;
}

bool read_int(int& output, text_cursor& cursor, text_cursor limit, search_memo* memo) {
  text_match match;
  if (!take_match(int_value_pattern(), cursor, limit, memo, match)) return false;
  // For "2.5" the match ends before the full stop, so the cursor is left at ".5", which a
  // following read_float would take as the next number.
  output = text_to_int(match.str());
  return true;
}

bool read_float_text(std::string& output, text_cursor& cursor, text_cursor limit,
                     search_memo* memo) {
  text_match match;
  if (!take_match(float_value_pattern(), cursor, limit, memo, match)) return false;
  output = match.str();
  return true;
}

bool read_int_text(std::string& output, text_cursor& cursor, text_cursor limit,
                   search_memo* memo) {
  text_match match;
  if (!take_match(int_value_pattern(), cursor, limit, memo, match)) return false;
  // The digits are handed over unconverted, so a number too long for an int reaches the caller
  // whole.
  output = match.str();
  return true;
}

bool read_quoted_string(std::string& output, text_cursor& cursor, text_cursor limit,
                        search_memo* memo) {
  text_match match;
  if (!take_match(quoted_string_pattern(), cursor, limit, memo, match)) return false;
  // The match holds both quotes and is thus at least two characters long, so stepping inside them
  // is valid even for "", which gives an empty text.
  output.assign(match.begin + 1, match.end - 1);
  return true;
}

}  // namespace brismere
