#include "engine/emitter_motion.h"

#include <cmath>

namespace brismere {

namespace {

// Far more than a step can place, few enough that a huge rate or a jump
// across the world cannot exhaust memory; the particle limit applies after.
constexpr double most_distance_births = 1e6;

step_segment from_to(const vector3& position, path_point from, path_point to) {
  return {double(position.x) + from.x, double(position.y) + from.y, double(position.x) + to.x,
          double(position.y) + to.y};
}

}  // namespace

double step_segment::length() const { return std::hypot(to_x - from_x, to_y - from_y); }

step_segment segment_of_step(const standard_emitter& e) {
  if (e.held_place) {
    return from_to(e.position, e.emission.last_held_place.value_or(*e.held_place), *e.held_place);
  }
  if (!e.path.empty()) {
    const std::int64_t step = e.emission.cycle_step;
    const path_point to = path_point_at(e.path, step, e.loop);
    const path_point from = step > 0 ? path_point_at(e.path, step - 1, e.loop) : to;
    return from_to(e.position, from, to);
  }
  return {e.position.x, e.position.y, e.position.x, e.position.y};
}

std::uint64_t births_for_distance(const standard_emitter& e, const step_segment& segment,
                                  emission_state& emission) {
  if (!(e.rate_per_distance > 0)) return 0;
  const double due = std::fmin(emission.distance_owed + segment.length() * e.rate_per_distance,
                               most_distance_births);
  const double whole = std::floor(due);
  emission.distance_owed = due - whole;
  return std::uint64_t(whole);
}

}  // namespace brismere
