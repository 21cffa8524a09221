#pragma once

#include <cstddef>
#include <vector>

#include "engine/color4.h"
#include "engine/color_point.h"
#include "engine/packed_color.h"

namespace brismere {

// A particle's colour over its life: straight lines between control points.
// Built once from a list of points and replaced whole when edited; the slopes
// are worked out at construction so that evaluation does no division.
class color_map {
 public:
  // Normalises the list: an empty one gets opaque white at key 0; the points
  // are sorted by key (stable, so equal keys keep their order); the first key
  // becomes 0 and keys above 1 become 1. A second negative key is left as it
  // is, which makes the first point unreachable.
  explicit color_map(std::vector<color_point> points);

  // Ascending by key, never empty, first key 0.
  const std::vector<color_point>& points() const { return points_; }

  // One per point: the colour change per unit of key over the segment that
  // starts at that point. The last point's is zero.
  const std::vector<color4>& slopes() const { return slopes_; }

  std::vector<color_point> copy_points() const { return points_; }

  // Index of the point whose segment holds `t`, with `t` clamped into [0, 1]
  // (NaN counts as 0). Of several points with one key the last is chosen.
  int segment_index(float t) const;

  // Extrapolates backwards below 0 and stays at the last colour beyond the
  // last key. Any `t`, NaN and infinities included, is safe.
  color4 color_at(float t) const;

  packed_color packed_color_at(float t) const;

 private:
  std::vector<color_point> points_;
  std::vector<color4> slopes_;
  // The points before the first NaN key after the first point: no `t`
  // reaches beyond them.
  std::size_t reachable_ = 0;
};

}  // namespace brismere
