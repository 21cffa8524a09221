/*
 * Pins down the random sequence that emitter runs repeat: its fixed start, its range, and that
 * copying or restarting a generator reproduces its draws.
 */
#include "engine/random_generator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace brismere {

namespace {

TEST(RandomGenerator, StartsFromTheSameStateEveryRun) {
  // The first draws of the C standard's example generator from seed 1.
  random_generator generator;
  for (int expected : {16838, 5758, 10113, 17515, 31051, 5627}) EXPECT_EQ(expected, generator.draw());
}

TEST(RandomGenerator, StaysWithinRangeAndCoversIt) {
  random_generator generator;
  // Each starts at the opposite end, so the draws themselves have to bring it to its limit.
  int lowest = random_generator::max;
  int highest = 0;
  for (int i = 0; i < 200000; ++i) {
    const int draw = generator.draw();
    ASSERT_GE(draw, 0);
    ASSERT_LE(draw, random_generator::max);
    lowest = std::min(lowest, draw);
    highest = std::max(highest, draw);
  }
  EXPECT_EQ(0, lowest);
  EXPECT_EQ(random_generator::max, highest);
}

TEST(RandomGenerator, ACopyPredictsTheNextDraws) {
  random_generator generator;
  for (int i = 0; i < 7; ++i) generator.draw();
  // The copy takes the state reached after seven draws and then advances on its own, leaving the
  // original's sequence alone.
  random_generator copy = generator;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(copy.draw(), generator.draw());
}

TEST(RandomGenerator, RestartGivesTheDrawsOfAFreshRunAgain) {
  random_generator fresh;
  random_generator used;
  for (int i = 0; i < 12345; ++i) used.draw();
  // However many draws came before, the state must be that of a new generator.
  used.restart();
  for (int i = 0; i < 100; ++i) ASSERT_EQ(used.draw(), fresh.draw()) << "draw " << i;
}

}  // namespace

}  // namespace brismere
