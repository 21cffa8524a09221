/*
 * Straightens a path by splitting it where it strays furthest from an even straight run, until
 * every stretch lies within the tolerance, then rebuilds it from the kept places with as many
 * steps as before.
 */
#include "engine/path_simplification.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/path_keys.h"

namespace brismere {

namespace {

double distance(path_point a, path_point b) { return std::hypot(double(a.x) - b.x, double(a.y) - b.y); }

}  // namespace

emitter_path simplified_path(const emitter_path& raw, double tolerance) {
  if (raw.size() < 3) return raw;
  std::vector<bool> kept(raw.size(), false);
  kept.front() = kept.back() = true;
  // Stretches still to check, by their first and last step; a stack rather
  // than recursion, which a long wavering path would take too deep.
  std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, raw.size() - 1}};
  while (!stretches.empty()) {
    const auto [first, last] = stretches.back();
    stretches.pop_back();
    const path_key from{std::int64_t(first), raw[first]};
    const path_key to{std::int64_t(last), raw[last]};
    double furthest = 0;
    std::size_t furthest_step = first;
    for (std::size_t step = first + 1; step < last; ++step) {
      // Measured against the place at the same step, so a change of pace along a straight line
      // counts too.
      const double off = distance(place_between(from, to, std::int64_t(step)), raw[step]);
      if (off > furthest) {
        furthest = off;
        furthest_step = step;
      }
    }
    // Needs a tolerance of 0 or more: a split then falls strictly inside the stretch, and both
    // halves are shorter.
    if (furthest <= tolerance) continue;
    kept[furthest_step] = true;
    stretches.push_back({first, furthest_step});
    stretches.push_back({furthest_step, last});
  }
  std::vector<path_key> keys;
  // Stretches are split out of order; this scan gives path_through its keys in rising steps.
  for (std::size_t step = 0; step < raw.size(); ++step) {
    if (kept[step]) keys.push_back({std::int64_t(step), raw[step]});
  }
  return path_through(keys);
}

}  // namespace brismere
