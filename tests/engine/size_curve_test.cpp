#include "engine/size_curve.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace brismere {

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The factor a walk from the front gives: the line from the point before the
// first one (after the first) whose key is not below the clamped `t`.
float walked_factor(const size_curve& curve, float t) {
  const std::vector<size_point>& points = curve.points();
  const float at = t >= 0 ? (t > 1 ? 1 : t) : 0;
  if (at <= points.front().key) return points.front().factor;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const size_point& to = points[i];
    if (at > to.key) continue;
    const size_point& from = points[i - 1];
    const float span = to.key - from.key;
    if (span <= 0) return to.factor;
    return from.factor + (to.factor - from.factor) * ((at - from.key) / span);
  }
  return points.back().factor;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// The search gives the walk's factor, to the bit, for any curve a file can
// give: equal keys, keys out of range or NaN, a first key above 0, and the
// most points a file holds.
TEST(SizeCurveEvaluation, FactorIsTheWalkFromTheFront) {
  std::vector<size_point> most;
  for (int i = 0; i < 4096; ++i) most.push_back({float(i % 1000) / 999, 1 + float(i % 17) / 8});
  const std::vector<std::pair<std::string, size_curve>> curves = {
      {"two points", size_curve({{0, 0.5f}, {1, 2}})},
      {"first key above 0", size_curve({{0.3f, 2}, {0.6f, 0.5f}, {0.9f, 4}})},
      {"equal keys", size_curve({{0, 1}, {0.5f, 2}, {0.5f, 3}, {0.5f, 4}, {1, 0}})},
      {"keys out of range", size_curve({{-2, 1}, {-1, 3}, {0.4f, 2}, {5, 7}, {inf, 9}})},
      {"NaN keys", size_curve({{0.5f, 1}, {nan, 2}, {0.2f, 3}, {nan, 4}, {0.7f, 5}})},
      {"one point", size_curve(std::vector<size_point>{{0.3f, 2}})},
      {"most points", size_curve(most)},
  };
  for (const auto& [name, curve] : curves) {
    SCOPED_TRACE(name);
    for (float t : {-inf, -1.0f, 0.0f, 0.2f, 0.3f, 0.5f, 0.6f, 0.7f, 1.0f, 2.0f, inf, nan})
      EXPECT_TRUE(same_bits(walked_factor(curve, t), curve.factor_at(t))) << t;
    for (int i = 0; i <= 2000; ++i) {
      const float t = float(i) / 2000;
      ASSERT_TRUE(same_bits(walked_factor(curve, t), curve.factor_at(t))) << t;
    }
  }
}

}  // namespace brismere
