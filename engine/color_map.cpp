#include "engine/color_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brismere {

namespace {

// NaN keys sort first so that the ordering stays strict and weak; the first
// of them then becomes key 0 like any other first point.
bool key_before(const color_point& left, const color_point& right) {
  if (std::isnan(left.key)) return !std::isnan(right.key);
  return left.key < right.key;
}

color4 slope_between(const color_point& from, const color_point& to) {
  const float span = to.key - from.key;
  // A zero-length segment is never selected, so its slope is never read.
  if (span == 0) return {};
  return {(to.color.r - from.color.r) / span, (to.color.g - from.color.g) / span,
          (to.color.b - from.color.b) / span, (to.color.a - from.color.a) / span};
}

}  // namespace

color_map::color_map(std::vector<color_point> points) : points_(std::move(points)) {
  if (points_.empty()) points_.push_back({0, {255, 255, 255, 255}});
  std::stable_sort(points_.begin(), points_.end(), key_before);
  points_.front().key = 0;
  for (color_point& point : points_) {
    if (point.key > 1) point.key = 1;
  }
  slopes_.reserve(points_.size());
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    slopes_.push_back(slope_between(points_[i], points_[i + 1]));
  }
  slopes_.push_back({});
  reachable_ = static_cast<std::size_t>(
      std::find_if(points_.begin() + 1, points_.end(),
                   [](const color_point& p) { return std::isnan(p.key); }) -
      points_.begin());
}

int color_map::segment_index(float t) const {
  float clamped = t;
  if (clamped > 1) clamped = 1;
  if (!(clamped >= 0)) clamped = 0;
  // The segment of the last point of the leading run whose keys are at most
  // `clamped`. The first key is 0, which every `clamped` reaches; after it
  // the keys ascend up to the first NaN, which ends the run, so a binary
  // search finds what a walk from the front would, in a step's time however
  // many points a file gives.
  const auto past = std::partition_point(
      points_.begin() + 1, points_.begin() + reachable_,
      [clamped](const color_point& p) { return p.key <= clamped; });
  return static_cast<int>(past - points_.begin()) - 1;
}

color4 color_map::color_at(float t) const {
  const int i = segment_index(t);
  const color4& base = points_[i].color;
  // The last slope is zero; returning the colour itself also keeps t = +inf
  // from turning 0 * inf into NaN.
  if (i + 1 == static_cast<int>(points_.size())) return base;
  const color4& slope = slopes_[i];
  const float d = t - points_[i].key;
  return {base.r + slope.r * d, base.g + slope.g * d, base.b + slope.b * d,
          base.a + slope.a * d};
}

packed_color color_map::packed_color_at(float t) const { return pack_color(color_at(t)); }

}  // namespace brismere
