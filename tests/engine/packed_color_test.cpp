/*
 * Checks how float colour components become bytes, first one value at a time from a table, then as
 * a whole colour to see where each component lands.
 */
#include "engine/packed_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace brismere {

namespace {

struct packing_case {
  float value;
  int packed;
};

TEST(PackComponent, TruncatesTowardZeroAndKeepsTheLowByte) {
  const float inf = std::numeric_limits<float>::infinity();
  // The fraction goes first, then all but the low byte: 300 - 256 leaves 44, and -1.5 becomes -1,
  // whose low byte is 255.
  const packing_case cases[] = {
      {0, 0},          {255.9f, 255},      {256, 0},          {300, 44},
      {-1, 255},       {-0.5f, 0},         {-0.99f, 0},       {-1.5f, 255},
      {-256, 0},       {-257, 255},        {511.5f, 255},     {1e6f, 64},
      // Beyond the 32-bit range every float is a multiple of 256.
      {2147483648.0f, 0}, {-2147483648.0f, 0}, {3e38f, 0},     {-3e38f, 0},
      // The last floats below 2^31 on either side: multiples of 128.
      {2147483520.0f, 128}, {-2147483520.0f, 128},
      {inf, 0},        {-inf, 0},          {std::nanf(""), 0}, {-std::nanf(""), 0},
  };
  for (const packing_case& c : cases) {
    EXPECT_EQ(c.packed, pack_component(c.value)) << "value " << c.value;
  }
}

TEST(PackColor, KeepsComponentOrder) {
  // Four different results, so swapped components would show; -4 wraps to 256 - 4 = 252.
  const packed_color packed = pack_color({1.9f, 2, 3, -4});
  EXPECT_EQ(1, packed.r);
  EXPECT_EQ(2, packed.g);
  EXPECT_EQ(3, packed.b);
  EXPECT_EQ(252, packed.a);
}

}  // namespace

}  // namespace brismere
