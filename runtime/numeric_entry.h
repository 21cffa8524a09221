#pragma once

#include <optional>
#include <string>

namespace brismere {

// Numbers typed into single-line text fields. The checks decide whether a
// committed text is taken over at all; the conversions read it with full
// stops whatever the user's locale.

// The whole text is checked: text after a line break fails it as any other.

// A signed decimal number such as 12, -0.25 or .5 (a lone "-" passes too).
bool is_float_text(std::string text);

// A signed whole number such as 007 or -12 (a lone "-" passes too).
bool is_int_text(std::string text);

// The number at the start of the text; 0 when there is no readable number
// there or it is out of the type's range.
float text_to_float(std::string text);
int text_to_int(std::string text);

// The number at the start of the text, or nullopt when there is none or it
// does not fit the type: for readers that must tell a number too large for
// its setting from 0.
std::optional<float> float_in_text(const std::string& text);
std::optional<long long> whole_in_text(const std::string& text);

// Check and conversion together, for commits: nullopt when the text fails the
// check or passes it without holding a number in range (a lone "-", a hundred
// digits), so that the caller can revert the field instead of storing 0.
std::optional<float> parse_float_text(const std::string& text);
std::optional<int> parse_int_text(const std::string& text);

}  // namespace brismere
