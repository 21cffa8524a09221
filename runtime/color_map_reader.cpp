/*
 * Turns the text of a colour block into a color_map. The shared point block reader finds the tags
 * and gathers one flat run of floats, which is then cut into points, key first and colour after.
 */
#include "runtime/color_map_reader.h"

#include <vector>

#include "runtime/point_block_reader.h"

namespace brismere {

namespace {

const text_pattern& opening_tag() {
  static const text_pattern pattern("<color_map>");
  return pattern;
}

const text_pattern& closing_tag() {
  static const text_pattern pattern("<\\color_map>");
  return pattern;
}

}  // namespace

std::optional<color_map> parse_color_map(text_cursor& cursor, text_cursor limit,
                                         search_memo* memo) {
  const std::optional<std::vector<float>> numbers = parse_point_block(
      cursor, limit, opening_tag(), closing_tag(), 5, max_color_map_points, memo);
  if (!numbers) return std::nullopt;
  std::vector<color_point> points;
  points.reserve(numbers->size() / 5);
  // The bound leaves out an unfinished last group: 12 numbers would give two points.
  for (std::size_t i = 0; i + 5 <= numbers->size(); i += 5) {
    const float* n = numbers->data() + i;
    points.push_back({n[0], {n[1], n[2], n[3], n[4]}});
  }
  return color_map(std::move(points));
}

}  // namespace brismere
