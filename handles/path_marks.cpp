/*
 * Lays a path's places out from the emitter's position, so that the line and the dot move along
 * with the emitter.
 */
#include "handles/path_marks.h"

namespace brismere {

namespace {

view_point from_position(const standard_emitter& emitter, path_point place) {
  return {double(emitter.position.x) + place.x, double(emitter.position.y) + place.y};
}

}  // namespace

std::optional<path_marks> path_marks_of(const standard_emitter& emitter, const emitter_path& path) {
  if (path.empty()) return std::nullopt;
  path_marks marks;
  marks.line.reserve(path.size());
  for (const path_point& place : path) marks.line.push_back(from_position(emitter, place));
  // The step that runs next is where the emitter's last births stand.
  const std::int64_t shown_step = emitter.emission.cycle_step - 1;
  // A held place wins over the one the cycle's step gives; both are offsets, so both go through
  // from_position.
  const path_point now = emitter.held_place ? *emitter.held_place
                                            : path_point_at(path, shown_step, emitter.loop);
  marks.dot = from_position(emitter, now);
  return marks;
}

}  // namespace brismere
