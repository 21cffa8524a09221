#pragma once

#include <cstdint>

namespace brismere {

// Uniform integers in 0..random_generator::max. Never seeded from the clock:
// every generator draws the same sequence from its start, so a run can be
// replayed. Each run of an effect has a generator of its own; a copy taken
// from one predicts its next draws.
class random_generator {
 public:
  static constexpr int max = 32767;

  int draw();

  // Back to the state of a new generator: the draws that follow are those
  // of a fresh run.
  void restart();

 private:
  static constexpr std::uint32_t start_state = 1;
  std::uint32_t state_ = start_state;
};

}  // namespace brismere
