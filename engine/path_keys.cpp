#include "engine/path_keys.h"

#include <algorithm>
#include <cstring>

namespace brismere {

namespace {

float between(float from, float to, double fraction) {
  return float(double(from) + (double(to) - double(from)) * fraction);
}

bool same_place(const path_point& a, const path_point& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether the straight stretch from `path[first]` to `path[last]` gives
// every place between them back bit for bit.
bool runs_straight(const emitter_path& path, std::size_t first, std::size_t last) {
  const path_key from{std::int64_t(first), path[first]};
  const path_key to{std::int64_t(last), path[last]};
  for (std::size_t step = first + 1; step < last; ++step) {
    if (!same_place(place_between(from, to, std::int64_t(step)), path[step])) return false;
  }
  return true;
}

}  // namespace

path_point place_between(const path_key& from, const path_key& to, std::int64_t step) {
  const double fraction = double(step - from.step) / double(to.step - from.step);
  return {between(from.place.x, to.place.x, fraction), between(from.place.y, to.place.y, fraction)};
}

emitter_path path_through(const std::vector<path_key>& keys) {
  emitter_path path;
  if (keys.empty()) return path;
  path.reserve(std::size_t(keys.back().step + 1));
  path.push_back(keys.front().place);
  for (std::size_t k = 1; k < keys.size(); ++k) {
    for (std::int64_t step = keys[k - 1].step + 1; step < keys[k].step; ++step) {
      path.push_back(place_between(keys[k - 1], keys[k], step));
    }
    path.push_back(keys[k].place);
  }
  return path;
}

std::vector<path_key> keys_of_path(const emitter_path& path) {
  std::vector<path_key> keys;
  if (path.empty()) return keys;
  std::size_t at = 0;
  keys.push_back({0, path[0]});
  while (at + 1 < path.size()) {
    // The furthest end that gives the places between back: a nearer end
    // may not, where rounding differs, so every end within reach is tried.
    const std::size_t reach = std::min(path.size() - 1, at + std::size_t(longest_stretch));
    std::size_t end = at + 1;
    for (std::size_t candidate = at + 2; candidate <= reach; ++candidate) {
      if (runs_straight(path, at, candidate)) end = candidate;
    }
    keys.push_back({std::int64_t(end), path[end]});
    at = end;
  }
  return keys;
}

}  // namespace brismere
