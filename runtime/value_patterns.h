#pragma once

#include "runtime/text_search.h"

namespace brismere {

// The kinds of value the emitter file holds, as patterns for search_text. Each
// finds exactly what the regular expression beside it finds in Perl syntax,
// in one pass without backtracking.

// -?(\d+(\.\d+)?|\.\d+)([eE][-+]?\d+)?  as in "-.5", "3.14159", "5e-05",
// "1e+07". The sign covers a fraction-only number too: "-.5" is -0.5, not 0.5.
const text_pattern& float_value_pattern();

// -?\d+
const text_pattern& int_value_pattern();

// "[^"]*"  the text between two double quotes, the quotes included.
const text_pattern& quoted_string_pattern();

}  // namespace brismere
