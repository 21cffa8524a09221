#include "heap/heap_return_policy.h"

#include <chrono>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace brismere {

namespace {

using std::chrono::milliseconds;

constexpr std::size_t mb = std::size_t(1) << 20;

struct reading {
  milliseconds at;
  std::size_t idle_mb;
  // A return is made when the policy calls for one; this is what it leaves.
  std::size_t left_mb;
};

// The readings at which a return is called for, each taken at once.
std::vector<int> returns_called_for(const std::vector<reading>& readings) {
  heap_return_policy policy;
  std::vector<int> called;
  for (std::size_t n = 0; n < readings.size(); ++n) {
    const reading& r = readings[n];
    if (!policy.return_due(r.idle_mb * mb, r.at)) continue;
    called.push_back(int(n));
    policy.returned(r.left_mb * mb);
  }
  return called;
}

TEST(HeapReturnPolicy, CallsForAReturnOnceIdleMemoryHasGrownEnoughSinceTheLastOne) {
  static_assert(heap_return_policy::worth_returning == 8 * mb);
  struct policy_case {
    const char* label;
    std::vector<reading> readings;
    std::vector<int> returns;
  };
  const policy_case cases[] = {
      {"the first reading is the baseline, however high", {{milliseconds(0), 300, 0}}, {}},
      {"growth short of the amount", {{milliseconds(0), 2, 0}, {milliseconds(250), 9, 0}}, {}},
      {"growth of the amount", {{milliseconds(0), 2, 0}, {milliseconds(250), 10, 10}}, {1}},
      {"a wavering figure",
       {{milliseconds(0), 20, 0}, {milliseconds(250), 26, 0}, {milliseconds(500), 21, 0},
        {milliseconds(750), 27, 0}},
       {}},
      // A return leaves the freed blocks counted; only more growth calls for
      // another.
      {"counted from what a return leaves",
       {{milliseconds(0), 2, 0},
        {milliseconds(250), 40, 38},
        {milliseconds(500), 38, 0},
        {milliseconds(750), 45, 0},
        {milliseconds(1000), 46, 46}},
       {1, 4}},
      {"memory taken into use again and freed once more",
       {{milliseconds(0), 2, 0},
        {milliseconds(250), 40, 40},
        {milliseconds(500), 10, 0},
        {milliseconds(750), 40, 40}},
       {1, 3}},
      // A burst dying away frees its storage in steps a quarter of the one
      // before: the small last steps add up.
      {"steps of a burst dying away",
       {{milliseconds(0), 2, 0},
        {milliseconds(250), 31, 31},
        {milliseconds(500), 35, 0},
        {milliseconds(750), 38, 0},
        {milliseconds(1000), 40, 40}},
       {1, 4}},
  };
  for (const policy_case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(returns_called_for(c.readings), c.returns);
  }
}

TEST(HeapReturnPolicy, ReadsTheFigureAtMostEveryQuarterSecond) {
  static_assert(heap_return_policy::between_readings == milliseconds(250));
  heap_return_policy policy;
  EXPECT_TRUE(policy.reading_due(milliseconds(5000)));
  policy.return_due(0, milliseconds(5000));
  EXPECT_FALSE(policy.reading_due(milliseconds(5000)));
  EXPECT_FALSE(policy.reading_due(milliseconds(5249)));
  EXPECT_TRUE(policy.reading_due(milliseconds(5250)));
  // A return is no reading: the next one is due as before.
  policy.returned(0);
  EXPECT_FALSE(policy.reading_due(milliseconds(5100)));
}

}  // namespace

}  // namespace brismere
