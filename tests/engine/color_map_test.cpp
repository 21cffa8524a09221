/*
 * Builds colour maps from point lists and checks what they store and what they return for a life
 * fraction. Construction sorts the points by key, moves the first key to 0 and derives a slope per
 * point; evaluation finds a segment by key and follows its slope from the point's colour. Later
 * tests rely on that order, since the expected segments and colours refer to the sorted points. A
 * plain linear walk serves as the reference for the segment search, including NaN and infinite
 * input.
 */
#include "engine/color_map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace brismere {

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// The emitter's default map: white, magenta at 30 %, faint blue at the end.
color_map three_point_map() {
  // Alpha rises by 40 / 0.3, about 133.3 per unit of key, over the first segment and falls by 130
  // / 0.7, about 185.7, over the second.
  return color_map({{0.0f, {255, 255, 255, 100}}, {0.3f, {255, 0, 255, 140}},
                    {1.0f, {0, 0, 255, 10}}});
}

// Also used for slopes, which are stored as a color4 in channel units per unit of key. The
// comparison allows a few rounding steps of float.
void expect_color(const color4& expected, const color4& actual) {
  EXPECT_FLOAT_EQ(expected.r, actual.r);
  EXPECT_FLOAT_EQ(expected.g, actual.g);
  EXPECT_FLOAT_EQ(expected.b, actual.b);
  EXPECT_FLOAT_EQ(expected.a, actual.a);
}

void expect_packed(const packed_color& expected, const packed_color& actual) {
  EXPECT_EQ(expected.r, actual.r);
  EXPECT_EQ(expected.g, actual.g);
  EXPECT_EQ(expected.b, actual.b);
  EXPECT_EQ(expected.a, actual.a);
}

// There is one slope for each stored point; the last point has no segment after it, so its slope
// is zero.
struct normalisation_case {
  std::string name;
  std::vector<color_point> given;
  std::vector<color_point> stored;
  std::vector<color4> slopes;
};

// Slopes come from the keys as stored, after the first is moved to 0. Keys 0.2 and 0.8 thus give a
// width of 0.8, not 0.6. With a second key of -0.2 the width is negative, so red going from 255 to
// 0 yields +255 / 0.2.
TEST(ColorMapConstruction, NormalisesThePointList) {
  const color4 red{255, 0, 0, 255};
  const color4 blue{0, 0, 255, 0};
  const color4 grey{10, 20, 30, 40};
  const std::vector<normalisation_case> cases = {
      {"empty list gets opaque white", {}, {{0, {255, 255, 255, 255}}}, {{}}},
      {"single point moves to key 0", {{0.5f, grey}}, {{0, grey}}, {{}}},
      {"unsorted keys are sorted, the first moved to 0",
       {{0.8f, blue}, {0.2f, red}},
       {{0, red}, {0.8f, blue}},
       {{-255 / 0.8f, 0, 255 / 0.8f, -255 / 0.8f}, {}}},
      {"keys above 1 become 1",
       {{0, red}, {1.5f, blue}},
       {{0, red}, {1, blue}},
       {{-255, 0, 255, -255}, {}}},
      {"a second negative key stays negative",
       {{-0.5f, red}, {-0.2f, blue}, {0.4f, grey}},
       {{0, red}, {-0.2f, blue}, {0.4f, grey}},
       {{255 / 0.2f, 0, -255 / 0.2f, 255 / 0.2f}, {10 / 0.6f, 20 / 0.6f, -225 / 0.6f, 40 / 0.6f}, {}}},
      {"equal keys keep their order and their segment has a zero slope",
       {{0.5f, blue}, {0, red}, {0.5f, grey}},
       {{0, red}, {0.5f, blue}, {0.5f, grey}},
       {{-510, 0, 510, -510}, {}, {}}},
  };
  for (const normalisation_case& c : cases) {
    SCOPED_TRACE(c.name);
    const color_map map(c.given);
    // The sizes must match before the loop, which indexes the stored points and slopes by the
    // expected count.
    ASSERT_EQ(c.stored.size(), map.points().size());
    ASSERT_EQ(c.slopes.size(), map.slopes().size());
    for (std::size_t i = 0; i < c.stored.size(); ++i) {
      EXPECT_FLOAT_EQ(c.stored[i].key, map.points()[i].key) << "point " << i;
      expect_color(c.stored[i].color, map.points()[i].color);
      expect_color(c.slopes[i], map.slopes()[i]);
    }
  }
}

TEST(ColorMapConstruction, SortIsStableBeyondSixteenPoints) {
  // Stability is only promised up to 16 points; keeping it further costs
  // nothing and makes file round trips predictable.
  std::vector<color_point> given;
  // Odd entries get key 0.25 and even ones 0.75, with the position in the list kept in red, so
  // rising red among equal keys shows that their order survived.
  for (int i = 0; i < 40; ++i) given.push_back({i % 2 ? 0.25f : 0.75f, {float(i), 0, 0, 0}});
  const color_map map(given);
  float previous_at_quarter = -1;
  for (const color_point& point : map.points()) {
    // The first point sorted, entry 1, has had its key moved to 0 and is passed over here; entries
    // 3, 5 and so on up to 39 remain. 0.25 is exact in binary, so the equality is reliable.
    if (point.key == 0.25f) {
      EXPECT_LT(previous_at_quarter, point.color.r);
      previous_at_quarter = point.color.r;
    }
  }
}

TEST(ColorMapConstruction, NanKeysNeitherFaultNorLeaveTheFirstKeyUnset) {
  const color_map map({{0.5f, {1, 1, 1, 1}}, {nan, {2, 2, 2, 2}}, {0.2f, {3, 3, 3, 3}}, {nan, {4, 4, 4, 4}}});
  ASSERT_EQ(4u, map.points().size());
  EXPECT_EQ(0.0f, map.points()[0].key);
  // NaN compares false with everything, so the order of such keys is left open: only a valid index
  // and a first key of 0 are required. The packed colour is not examined.
  for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, inf, nan}) {
    const int i = map.segment_index(t);
    EXPECT_GE(i, 0);
    EXPECT_LT(i, 4);
    map.packed_color_at(t);
  }
}

TEST(ColorMapEvaluation, DefaultMapGivesTheKnownColours) {
  const color_map map = three_point_map();
  EXPECT_EQ(1, map.segment_index(0.3f));
  // Halfway along the first segment green is 255 - 850 * 0.15 = 127.5, cut to 127, and alpha is
  // 100 + 20 = 120.
  expect_packed({255, 127, 255, 120}, map.packed_color_at(0.15f));
  expect_packed({127, 0, 255, 75}, map.packed_color_at(0.65f));
  expect_packed({255, 255, 255, 100}, map.packed_color_at(0));
  expect_color({0, 0, 255, 10}, map.color_at(1));
  expect_color({0, 0, 255, 10}, map.color_at(1.05f));
  expect_color({0, 0, 255, 10}, map.color_at(inf));
}

TEST(ColorMapEvaluation, SegmentIndexClampsItsSearch) {
  const color_map map = three_point_map();
  EXPECT_EQ(0, map.segment_index(-3));
  // NaN is treated as 0 and lands in the first segment.
  EXPECT_EQ(0, map.segment_index(nan));
  EXPECT_EQ(0, map.segment_index(-inf));
  EXPECT_EQ(0, map.segment_index(0.2999f));
  EXPECT_EQ(2, map.segment_index(1));
  EXPECT_EQ(2, map.segment_index(inf));
}

// Only the segment search clamps a negative fraction to 0. The colour is computed from the
// fraction as given, so green passes 255 here.
TEST(ColorMapEvaluation, BelowZeroExtrapolatesTheFirstSegment) {
  const color_map map = three_point_map();
  // g falls by 850 per unit of key over the first segment.
  expect_color({255, 255 + 85, 255, 100 - 40.0f / 3}, map.color_at(-0.1f));
}

TEST(ColorMapEvaluation, AnyLifeFractionIsSafe) {
  const color_map map = three_point_map();
  for (float t : {-inf, -1e30f, -1.0f, 1e30f, inf, nan, std::numeric_limits<float>::denorm_min()}) {
    SCOPED_TRACE(t);
    const int i = map.segment_index(t);
    EXPECT_GE(i, 0);
    EXPECT_LE(i, 2);
    map.packed_color_at(t);
  }
}

TEST(ColorMapEvaluation, EqualKeysSelectTheLaterPoint) {
  const color_map map({{0, {0, 0, 0, 0}}, {0.5f, {100, 100, 100, 100}}, {0.5f, {200, 0, 0, 0}},
                       {1, {0, 0, 0, 0}}});
  // At a shared key the last of the equal points wins, so the zero-width segment between them is
  // never chosen. At 0.75 red is 200 - 400 * 0.25 = 100.
  EXPECT_EQ(2, map.segment_index(0.5f));
  EXPECT_EQ(0, map.segment_index(0.4999f));
  expect_color({200, 0, 0, 0}, map.color_at(0.5f));
  expect_color({100, 0, 0, 0}, map.color_at(0.75f));
}

// The stored keys are 0, -0.2 and 0.4. A fraction is clamped to at least 0, which is always past
// -0.2, so the search goes beyond the first point.
TEST(ColorMapEvaluation, TwoNegativeKeysNeverSelectTheFirstPoint) {
  const color_map map({{-0.5f, {1, 0, 0, 0}}, {-0.2f, {2, 0, 0, 0}}, {0.4f, {3, 0, 0, 0}}});
  for (float t : {-1.0f, -0.2f, 0.0f, 0.2f, 0.4f, 1.0f, nan}) EXPECT_GE(map.segment_index(t), 1) << t;
}

// The segment a walk from the front gives: the last point of the leading
// run of keys at most the clamped `t`.
int walked_segment(const color_map& map, float t) {
  // NaN fails both comparisons and becomes 0.
  const float clamped = t > 1 ? 1 : (t >= 0 ? t : 0);
  int count = 0;
  for (const color_point& point : map.points()) {
    // Written as a negated "at most" so that a NaN key ends the walk; testing for a greater key
    // would step over it.
    if (!(point.key <= clamped)) break;
    ++count;
  }
  // Never -1: the map stores 0 as its first key and the clamped fraction is at least 0, so at
  // least one point is counted.
  return count - 1;
}

// The search finds the walk's segment for any map a file can give: equal
// keys, negative and NaN keys, keys beyond 1, and the most points a file
// holds.
TEST(ColorMapEvaluation, SegmentIndexIsTheWalkFromTheFront) {
  std::vector<color_point> most;
  // The keys climb from 0 to 1 and start over every 1000 points, so after sorting each key occurs
  // four or five times.
  for (int i = 0; i < 4096; ++i) most.push_back({float(i % 1000) / 999, {float(i), 0, 0, 0}});
  const std::vector<std::pair<std::string, color_map>> maps = {
      {"default", three_point_map()},
      {"equal keys", color_map({{0, {}}, {0.5f, {}}, {0.5f, {}}, {0.5f, {}}, {1, {}}})},
      {"negative keys", color_map({{-0.5f, {}}, {-0.2f, {}}, {-0.1f, {}}, {0.4f, {}}})},
      {"NaN keys", color_map({{0.5f, {}}, {nan, {}}, {0.2f, {}}, {nan, {}}, {0.7f, {}}})},
      {"one NaN key", color_map({{0.5f, {}}, {nan, {}}, {0.2f, {}}})},
      {"keys beyond 1", color_map({{0.1f, {}}, {2, {}}, {0.6f, {}}, {inf, {}}})},
      {"one point", color_map(std::vector<color_point>{{0.3f, {}}})},
      {"most points", color_map(most)},
  };
  for (const auto& [name, map] : maps) {
    SCOPED_TRACE(name);
    for (float t : {-inf, -1.0f, 0.0f, 0.1f, 0.2f, 0.4f, 0.5f, 0.6f, 0.7f, 1.0f, 2.0f, inf, nan})
      EXPECT_EQ(walked_segment(map, t), map.segment_index(t)) << t;
    // A fine sweep in steps of 0.0005 reaches fractions between the keys as well as on or near
    // them.
    for (int i = 0; i <= 2000; ++i) {
      const float t = float(i) / 2000;
      ASSERT_EQ(walked_segment(map, t), map.segment_index(t)) << t;
    }
  }
}

TEST(ColorMapEvaluation, PackingWrapsInsteadOfClamping) {
  // A single point has a zero slope, so any fraction gives its colour. Fractions are cut toward
  // zero before wrapping by 256: 300 becomes 44, -1 becomes 255 and -0.5 becomes 0.
  const color_map map(std::vector<color_point>{{0, {300, -1, 255.9f, -0.5f}}});
  expect_packed({44, 255, 255, 0}, map.packed_color_at(0.5f));
}

TEST(ColorMapCopy, CopyPointsAndAssignmentCarryTheWholeMap) {
  // Starts as the one-point map of an empty list, so the assignment has to replace the points and
  // the slopes, and change how many there are.
  color_map map(std::vector<color_point>{});
  const color_map other = three_point_map();
  map = other;
  const std::vector<color_point> copied = map.copy_points();
  ASSERT_EQ(3u, copied.size());
  EXPECT_FLOAT_EQ(0.3f, copied[1].key);
  expect_color(other.slopes()[1], map.slopes()[1]);
}

}  // namespace

}  // namespace brismere
