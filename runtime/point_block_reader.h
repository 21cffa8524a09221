#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/text_search.h"

namespace brismere {

// Reads the first block between `opening` and `closing` in [cursor, limit):
// every complete group of `numbers` numbers up to the closing tag is a
// point, whatever stands between them (the "::", brackets and commas of the
// written form are not needed); an incomplete last group is dropped. Without
// the closing tag no point is read. The cursor ends at the end of the block.
// Without an opening tag before the limit the result is empty and the cursor
// stays, so that the caller can keep what it has.
//
// At most `most_points` points are read; numbers after them are skipped: a
// hostile file must not stall the reader, nor every later evaluation.
std::optional<std::vector<float>> parse_point_block(text_cursor& cursor, text_cursor limit,
                                                    const text_pattern& opening,
                                                    const text_pattern& closing,
                                                    std::size_t numbers,
                                                    std::size_t most_points,
                                                    search_memo* memo = nullptr);

}  // namespace brismere
