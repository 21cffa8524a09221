// A recorded path simplified within a pixel: at every step within it of the
// hand's own path, with far fewer places to keep, and those places give the
// simplified path back bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/path_keys.h"
#include "engine/path_simplification.h"

namespace brismere {

namespace {

// Ten seconds round a circle of radius 2 at 60 steps a second, a little
// unsteady, as a hand draws it.
emitter_path hand_drawn_circle() {
  emitter_path path;
  for (int step = 0; step < 600; ++step) {
    const double angle = 2 * M_PI * step / 600.0;
    const double wobble = 0.003 * std::sin(step * 1.7);
    path.push_back({float((2 + wobble) * std::cos(angle)), float((2 + wobble) * std::sin(angle))});
  }
  return path;
}

double furthest_apart(const emitter_path& a, const emitter_path& b) {
  double furthest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    furthest = std::fmax(furthest, std::hypot(double(a[i].x) - b[i].x, double(a[i].y) - b[i].y));
  }
  return furthest;
}

}  // namespace

TEST(PathSimplification, ACircleStaysWithinAPixelAtEveryStepWithFewPlacesKept) {
  const emitter_path raw = hand_drawn_circle();
  const emitter_path simple = simplified_path(raw, pixel_at_default_zoom);
  ASSERT_EQ(simple.size(), raw.size());
  EXPECT_LE(furthest_apart(raw, simple), pixel_at_default_zoom);
  EXPECT_GT(furthest_apart(raw, simple), 0.0);
  EXPECT_TRUE(same_path({simple.front(), simple.back()}, {raw.front(), raw.back()}));

  const std::vector<path_key> keys = keys_of_path(simple);
  EXPECT_LT(keys.size(), raw.size() / 8);
  EXPECT_TRUE(same_path(path_through(keys), simple));
  // Every kept place is the hand's own at its step.
  for (const path_key& key : keys) {
    EXPECT_TRUE(same_path({key.place}, {raw[std::size_t(key.step)]})) << key.step;
  }
}

// What can be dropped is dropped, what cannot is kept, and short paths stay.
TEST(PathSimplification, KeepsOnlyThePlacesWhereThePathTurnsOrChangesPace) {
  struct simplify_case {
    const char* name;
    emitter_path raw;
    std::size_t keys;
  };
  emitter_path still(50, path_point{0.5f, -0.25f});
  emitter_path line;
  for (int i = 0; i <= 40; ++i) line.push_back({0.05f * float(i), -0.1f * float(i)});
  // The same line, slower in its second half: the pace changes at step 20.
  emitter_path slowing(line.begin(), line.begin() + 21);
  for (int i = 1; i <= 40; ++i) slowing.push_back({1 + 0.025f * float(i), -2 - 0.05f * float(i)});
  emitter_path zigzag;
  for (int i = 0; i < 30; ++i) zigzag.push_back({0.1f * float(i), i % 2 ? 0.05f : -0.05f});
  const simplify_case cases[] = {
      {"one place", {{1, 2}}, 1},
      {"two places", {{1, 2}, {3, 4}}, 2},
      {"standing still", still, 2},
      {"a straight line at one pace", line, 2},
      {"a line that slows", slowing, 3},
      {"a zigzag wider than a pixel", zigzag, 30},
  };
  for (const simplify_case& c : cases) {
    SCOPED_TRACE(c.name);
    const emitter_path simple = simplified_path(c.raw, pixel_at_default_zoom);
    ASSERT_EQ(simple.size(), c.raw.size());
    EXPECT_LE(furthest_apart(c.raw, simple), pixel_at_default_zoom);
    const std::vector<path_key> keys = keys_of_path(simple);
    EXPECT_EQ(keys.size(), c.keys);
    EXPECT_TRUE(same_path(path_through(keys), simple));
  }
}

// The keys of any path, simplified or not, give it back bit for bit, and a
// long straight stretch still has a key every longest_stretch steps.
TEST(PathKeys, GiveAnyPathBackBitForBit) {
  const emitter_path raw = hand_drawn_circle();
  EXPECT_TRUE(same_path(path_through(keys_of_path(raw)), raw));
  EXPECT_TRUE(path_through(keys_of_path({})).empty());

  const emitter_path still(2000, path_point{1, 1});
  const std::vector<path_key> keys = keys_of_path(still);
  EXPECT_TRUE(same_path(path_through(keys), still));
  ASSERT_EQ(keys.size(), 5u);
  for (std::size_t k = 1; k < keys.size(); ++k) {
    EXPECT_LE(keys[k].step - keys[k - 1].step, longest_stretch);
  }
}

}  // namespace brismere
