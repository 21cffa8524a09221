#include "engine/size_curve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace brismere {

namespace {

bool key_before(const size_point& left, const size_point& right) {
  if (std::isnan(left.key)) return !std::isnan(right.key);
  return left.key < right.key;
}

float clamped_key(float key) {
  if (!(key >= 0)) return 0;
  return key > 1 ? 1 : key;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

size_curve::size_curve(std::vector<size_point> points) : points_(std::move(points)) {
  if (points_.empty()) points_.push_back({0, 1});
  std::stable_sort(points_.begin(), points_.end(), key_before);
  for (size_point& point : points_) point.key = clamped_key(point.key);
}

float size_curve::factor_at(float t) const {
  const float at = clamped_key(t);
  if (at <= points_.front().key) return points_.front().factor;
  for (std::size_t i = 1; i < points_.size(); ++i) {
    const size_point& to = points_[i];
    if (at > to.key) continue;
    const size_point& from = points_[i - 1];
    const float span = to.key - from.key;
    if (span <= 0) return to.factor;
    return from.factor + (to.factor - from.factor) * ((at - from.key) / span);
  }
  return points_.back().factor;
}

bool same_points(const std::vector<size_point>& a, const std::vector<size_point>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_bits(a[i].key, b[i].key) || !same_bits(a[i].factor, b[i].factor)) return false;
  }
  return true;
}

}  // namespace brismere
