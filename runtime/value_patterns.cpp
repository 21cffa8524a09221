/*
 * Recognises decimal numbers, whole numbers and quoted texts at a given position. The matchers are
 * built from skip helpers that return their starting position when nothing fits, and the accessors
 * pair each matcher with the characters its match can begin with.
 */
#include "runtime/value_patterns.h"

namespace brismere {

namespace {

bool is_digit_at(text_cursor at, text_cursor limit) {
  return at != limit && *at >= '0' && *at <= '9';
}

text_cursor skip_sign(text_cursor at, text_cursor limit) {
  return at != limit && *at == '-' ? at + 1 : at;
}

// A full stop with digits after it; the end of those digits, or `at`.
text_cursor skip_fraction(text_cursor at, text_cursor limit) {
  // In "3.x" the full stop is not taken, so the number ends right after the 3.
  if (at == limit || *at != '.' || !is_digit_at(at + 1, limit)) return at;
  return skip_digits(at + 1, limit);
}

std::optional<text_cursor> match_float(text_cursor at, text_cursor limit) {
  text_cursor end = skip_sign(at, limit);
  if (is_digit_at(end, limit)) {
    end = skip_fraction(skip_digits(end, limit), limit);
  } else {
    // Without whole digits a fraction is required: "-.5" passes, while "-" and "-." leave the end
    // unmoved and match nothing.
    const text_cursor fraction_end = skip_fraction(end, limit);
    if (fraction_end == end) return std::nullopt;
    end = fraction_end;
  }
  // The exponent counts only when it is complete: "2e" reads as 2.
  if (end != limit && (*end == 'e' || *end == 'E')) {
    // A cursor of its own probes the exponent, so "2e+" still ends after the 2.
    text_cursor exponent = end + 1;
    if (exponent != limit && (*exponent == '-' || *exponent == '+')) ++exponent;
    if (is_digit_at(exponent, limit)) end = skip_digits(exponent, limit);
  }
  return end;
}

std::optional<text_cursor> match_int(text_cursor at, text_cursor limit) {
  const text_cursor digits = skip_sign(at, limit);
  if (!is_digit_at(digits, limit)) return std::nullopt;
  return skip_digits(digits, limit);
}

std::optional<text_cursor> match_quoted_string(text_cursor at, text_cursor limit) {
  if (at == limit || *at != '"') return std::nullopt;
  for (text_cursor end = at + 1; end != limit; ++end) {
    if (*end == '"') return end + 1;
  }
  return std::nullopt;
}

}  // namespace

const text_pattern& float_value_pattern() {
  // Static, so that each call returns the same address, by which search_memo knows the pattern.
  static const text_pattern pattern(match_float, "-.0123456789");
  return pattern;
}

const text_pattern& int_value_pattern() {
  static const text_pattern pattern(match_int, "-0123456789");
  return pattern;
}

const text_pattern& quoted_string_pattern() {
  static const text_pattern pattern(match_quoted_string, "\"");
  return pattern;
}

}  // namespace brismere
