/*
 * Builds a size_curve from the first size-map block, taking its numbers two by two as points; the
 * shared point-block reader does the searching.
 */
#include "runtime/size_map_reader.h"

#include <vector>

#include "runtime/point_block_reader.h"

namespace brismere {

namespace {

const text_pattern& opening_tag() {
  static const text_pattern pattern("<size_map>");
  return pattern;
}

const text_pattern& closing_tag() {
  static const text_pattern pattern("<\\size_map>");
  return pattern;
}

}  // namespace

std::optional<size_curve> parse_size_map(text_cursor& cursor, text_cursor limit,
                                         search_memo* memo) {
  const std::optional<std::vector<float>> numbers = parse_point_block(
      cursor, limit, opening_tag(), closing_tag(), 2, max_size_map_points, memo);
  if (!numbers) return std::nullopt;
  std::vector<size_point> points;
  points.reserve(numbers->size() / 2);
  // The bound i + 2 leaves out an unpaired last number: five numbers would give two points, from
  // indices 0-1 and 2-3.
  for (std::size_t i = 0; i + 2 <= numbers->size(); i += 2) {
    points.push_back({(*numbers)[i], (*numbers)[i + 1]});
  }
  return size_curve(std::move(points));
}

}  // namespace brismere
