#pragma once

#include <vector>

namespace brismere {

// One control point of a size curve: the factor the start size is multiplied
// by at `key` on a particle's life, 0 being its birth and 1 its end.
struct size_point {
  float key = 0;
  float factor = 1;
};

// A particle's size over its life as a factor of its start size: straight
// lines between control points, held flat before the first and after the
// last. Normalised like the colour map: an empty list gets a factor of 1,
// the points are sorted by key (equal keys keep their order) and keys are
// clamped into [0, 1].
class size_curve {
 public:
  explicit size_curve(std::vector<size_point> points);

  // Ascending by key, never empty.
  const std::vector<size_point>& points() const { return points_; }

  // Any `t`, NaN and infinities included, is safe: NaN counts as 0.
  float factor_at(float t) const;

 private:
  std::vector<size_point> points_;
};

bool same_points(const std::vector<size_point>& a, const std::vector<size_point>& b);

}  // namespace brismere
