/*
 * Converts kept numbers and colours to and from text; the parsers hand back nullopt instead of a
 * partial result, leaving the fallback to the caller.
 */
#include "settings/setting_values.h"

#include <charconv>
#include <cstdio>

namespace brismere {

std::optional<long> parse_whole_number(const std::string& text) {
  long value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no plus sign, blanks or locale grouping.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be consumed: "12x" converts to 12 but stops before `end`, and a number too
  // big for long sets `error`.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<packed_color> parse_rgb_colour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    const char* first = text.data() + 1 + 2 * i;
    // from_chars would take a sign; only the hex digits themselves count.
    for (const char* c = first; c != first + 2; ++c) {
      const bool hex = (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f') ||
                       (*c >= 'A' && *c <= 'F');
      if (!hex) return std::nullopt;
    }
    // The result goes unchecked because two verified hex digits are at most ff, 255, which fits a
    // channel.
    std::from_chars(first, first + 2, channels[i], 16);
  }
  return packed_color{channels[0], channels[1], channels[2], 255};
}

std::string rgb_colour_text(packed_color colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.r, colour.g, colour.b);
  return text;
}

}  // namespace brismere
