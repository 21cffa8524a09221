#pragma once

#include <cstddef>
#include <optional>

#include "engine/size_curve.h"
#include "runtime/text_search.h"

namespace brismere {

// Reads the first "<size_map>" block in [cursor, limit) as the colour map's
// reader reads its block (point_block_reader.h): every complete pair of
// numbers (key, factor) up to "<\size_map>" is a point. Empty, and the
// cursor stays, without an opening tag.
constexpr std::size_t max_size_map_points = 4096;

std::optional<size_curve> parse_size_map(text_cursor& cursor, text_cursor limit,
                                         search_memo* memo = nullptr);

}  // namespace brismere
