#pragma once

#include <optional>
#include <vector>

#include "engine/standard_emitter.h"
#include "handles/view_point.h"

namespace brismere {

// The emitter's path as the view shows it: a thin line through its places
// and a dot on the place the emitter stands at now.
struct path_marks {
  std::vector<view_point> line;
  view_point dot;
};

// The marks of `path` (the effect's, or one being recorded) laid from the
// emitter's position, with the dot at the place of the step the emitter's
// cycle is at: the held place while a user holds the emitter. Nothing when
// there is no path.
std::optional<path_marks> path_marks_of(const standard_emitter& emitter, const emitter_path& path);

}  // namespace brismere
