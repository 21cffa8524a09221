#include "runtime/path_reader.h"

#include <vector>

#include "runtime/point_block_reader.h"

namespace brismere {

namespace {

const text_pattern& opening_tag() {
  static const text_pattern pattern("<path>");
  return pattern;
}

const text_pattern& closing_tag() {
  static const text_pattern pattern("<\\path>");
  return pattern;
}

}  // namespace

std::optional<path_block> parse_path(text_cursor& cursor, text_cursor limit, search_memo* memo) {
  // One place more than a path may hold tells a path that is too long.
  const std::optional<std::vector<float>> numbers = parse_point_block(
      cursor, limit, opening_tag(), closing_tag(), 2, max_path_points + 1, memo);
  if (!numbers) return std::nullopt;
  path_block block;
  if (numbers->size() / 2 > max_path_points) {
    block.too_long = true;
    return block;
  }
  for (const float number : *numbers) {
    if (!(number >= -furthest_path_place && number <= furthest_path_place)) {
      block.out_of_range = true;
      return block;
    }
  }
  block.path.reserve(numbers->size() / 2);
  for (std::size_t i = 0; i + 2 <= numbers->size(); i += 2) {
    block.path.push_back({(*numbers)[i], (*numbers)[i + 1]});
  }
  return block;
}

}  // namespace brismere
