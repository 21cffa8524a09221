#include "runtime/path_reader.h"

#include <cmath>
#include <vector>

#include "engine/path_keys.h"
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

const text_pattern& keys_opening_tag() {
  static const text_pattern pattern("<path_keys>");
  return pattern;
}

const text_pattern& keys_closing_tag() {
  static const text_pattern pattern("<\\path_keys>");
  return pattern;
}

bool within_reach(float number) {
  return number >= -furthest_path_place && number <= furthest_path_place;
}

// The places of a "<path>" block: every pair of numbers one step's place.
path_block places_a_step(const std::vector<float>& numbers) {
  path_block block;
  if (numbers.size() / 2 > max_path_points) {
    block.too_long = true;
    return block;
  }
  for (const float number : numbers) {
    if (!within_reach(number)) {
      block.out_of_range = true;
      return block;
    }
  }
  block.path.reserve(numbers.size() / 2);
  for (std::size_t i = 0; i + 2 <= numbers.size(); i += 2) {
    block.path.push_back({numbers[i], numbers[i + 1]});
  }
  return block;
}

// The path through the keys of a "<path_keys>" block: every three numbers
// a step and its place, the steps whole and rising from 0.
path_block places_through_keys(const std::vector<float>& numbers) {
  path_block block;
  std::vector<path_key> keys;
  for (std::size_t i = 0; i + 3 <= numbers.size(); i += 3) {
    const float step = numbers[i];
    if (!(step >= 0 && step == std::floor(step)) ||
        (keys.empty() ? step != 0 : step <= float(keys.back().step))) {
      block.unordered_steps = true;
      return block;
    }
    if (!(step < float(max_path_points))) {
      block.too_long = true;
      return block;
    }
    if (!within_reach(numbers[i + 1]) || !within_reach(numbers[i + 2])) {
      block.out_of_range = true;
      return block;
    }
    keys.push_back({std::int64_t(step), {numbers[i + 1], numbers[i + 2]}});
  }
  block.path = path_through(keys);
  return block;
}

}  // namespace

std::optional<path_block> parse_path(text_cursor& cursor, text_cursor limit, search_memo* memo) {
  // One place more than a path may hold tells a path that is too long.
  if (const std::optional<std::vector<float>> numbers = parse_point_block(
          cursor, limit, opening_tag(), closing_tag(), 2, max_path_points + 1, memo)) {
    return places_a_step(*numbers);
  }
  // Keys stand at different steps: no more of them than steps.
  if (const std::optional<std::vector<float>> numbers = parse_point_block(
          cursor, limit, keys_opening_tag(), keys_closing_tag(), 3, max_path_points, memo)) {
    return places_through_keys(*numbers);
  }
  return std::nullopt;
}

}  // namespace brismere
