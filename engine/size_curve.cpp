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
  // The first point from the second on whose key is not below `at`: the
  // keys ascend, so a binary search finds it in a step's time however many
  // points a file gives.
  const auto to = std::partition_point(points_.begin() + 1, points_.end(),
                                       [at](const size_point& p) { return at > p.key; });
  if (to == points_.end()) return points_.back().factor;
  const size_point& from = *(to - 1);
  const float span = to->key - from.key;
  if (span <= 0) return to->factor;
  return from.factor + (to->factor - from.factor) * ((at - from.key) / span);
}

bool same_points(const std::vector<size_point>& a, const std::vector<size_point>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_bits(a[i].key, b[i].key) || !same_bits(a[i].factor, b[i].factor)) return false;
  }
  return true;
}

}  // namespace brismere
