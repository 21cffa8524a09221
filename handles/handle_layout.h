#pragma once

#include <vector>

#include "engine/emitter_settings.h"
#include "handles/view_point.h"

namespace brismere {

// Where the handles of an emitter's settings stand, in view units.
struct handle_layout {
  // The emitter's position: the cross.
  view_point emitter;
  // The tip of the force's arrow, which starts at the emitter: it points the
  // way the force pushes, longer as the force is stronger.
  view_point force_tip;
  // The tip of the launch cone's middle ray, which starts at the emitter.
  view_point launch_tip;
  // The launch cone's outline: from the emitter along one edge, round the
  // arc and back along the other edge.
  std::vector<view_point> launch_cone;
  // The emission shape's outline, closed when its last point is its first
  // (a line's is two points).
  std::vector<view_point> shape_outline;
};

// View units of arrow per unit of force: the default force (0.05) draws an
// arrow one view unit long.
inline constexpr double force_arrow_scale = 20;
// The launch cone's rays, in view units.
inline constexpr double launch_ray_length = 0.75;

handle_layout layout_of(const emitter_settings& settings);

}  // namespace brismere
