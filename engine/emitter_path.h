#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brismere {

// One place of a recorded path: where the emitter stands in one step, in
// view units from the emitter's position, so that moving the emitter (in
// the editor or in a game) carries the whole path along.
struct path_point {
  float x = 0;
  float y = 0;
};

// The emitter's recorded motion, one point a step from the start of a cycle;
// empty for an emitter that stays at its position.
using emitter_path = std::vector<path_point>;

// The longest path: ten minutes at 60 steps a second. Files with more are
// refused, and recording stops there.
inline constexpr std::size_t max_path_points = 36000;

// The path's point for the cycle's step `step`: a looping effect goes round
// the path again once it has played it, a one-shot holds its last point.
// `path` must not be empty.
path_point path_point_at(const emitter_path& path, std::int64_t step, bool loops);

// Equal bit for bit.
bool same_path(const emitter_path& a, const emitter_path& b);

}  // namespace brismere
