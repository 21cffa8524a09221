#pragma once

#include <optional>
#include <string>

#include "engine/packed_color.h"

namespace brismere {

// The text form of kept values, read strictly: anything but exactly what the
// writer produces is refused, so a damaged file cannot smuggle in a value
// the editor would not have written. Independent of the user's locale.

// Decimal integers with an optional minus sign, nothing around them.
std::optional<long> parse_whole_number(const std::string& text);

// "#rrggbb", six hex digits of either case.
std::optional<packed_color> parse_rgb_colour(const std::string& text);
// The same form, lower case; alpha is not kept.
std::string rgb_colour_text(packed_color colour);

}  // namespace brismere
