#pragma once

#include <cstddef>
#include <optional>

#include "engine/color_map.h"
#include "runtime/text_search.h"

namespace brismere {

// Reads the first "<color_map>" block in [cursor, limit): every complete group
// of five numbers (key, r, g, b, a) up to the closing tag "<\color_map>" is a
// point; the "::", brackets and commas of the written form are not needed.
// Without the closing tag no point is read and the map is the single white
// point a map gets from no points. The cursor ends at the end of the block.
// Without an opening tag before the limit the result is empty and the cursor
// stays, so that the caller can keep the map it has.
//
// At most max_color_map_points points are read; numbers after them are
// skipped. A map drawn by hand has a handful of points: the cap only keeps a
// hostile file (hundreds of thousands of points in a few megabytes) from
// stalling the reader, and every later colour evaluation, for seconds.
constexpr std::size_t max_color_map_points = 4096;

std::optional<color_map> parse_color_map(text_cursor& cursor, text_cursor limit,
                                         search_memo* memo = nullptr);

}  // namespace brismere
