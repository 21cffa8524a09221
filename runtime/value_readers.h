#pragma once

#include <string>

#include "runtime/text_search.h"

namespace brismere {

// The value readers of the emitter file: each finds the first value of its
// kind in [cursor, limit), skipping whatever stands before it. On success the
// value is stored and the cursor moves past it; otherwise neither changes.
// `memo` is shared by the searches of one parse (see search_memo).

// A decimal number with optional sign, fraction and exponent: "-.5", "3.14159",
// "5e-05", "1e+07". The exponent is read because the writer's general format
// produces it for small and large values.
bool read_float(float& output, text_cursor& cursor, text_cursor limit,
                search_memo* memo = nullptr);

// A whole number with optional sign; "2.5" reads as 2.
bool read_int(int& output, text_cursor& cursor, text_cursor limit, search_memo* memo = nullptr);

// The text of the next number of each kind, as it stands, for readers that
// check the number themselves.
bool read_float_text(std::string& output, text_cursor& cursor, text_cursor limit,
                     search_memo* memo = nullptr);
bool read_int_text(std::string& output, text_cursor& cursor, text_cursor limit,
                   search_memo* memo = nullptr);

// The text between the next two double quotes, taken as it stands.
bool read_quoted_string(std::string& output, text_cursor& cursor, text_cursor limit,
                        search_memo* memo = nullptr);

}  // namespace brismere
