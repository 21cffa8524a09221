#pragma once

#include <random>

namespace brismere {

// A whole number from `low` to `high`, both included, drawn from the run's
// seeded sequence so that a seed replays the same choices.
inline int uniform(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace brismere
