#pragma once

#include <cstdint>

namespace brismere {

// Uniform integers in 0..random_generator::max. Never seeded from the clock:
// every run of the program draws the same sequence, so a run can be replayed.
class random_generator {
 public:
  static constexpr int max = 32767;

  // The one generator the whole process draws from. A copy taken from it
  // predicts its next draws.
  static random_generator& shared();

  int draw();

  // Back to the state of program start: the draws that follow are those of
  // a fresh run.
  void restart();

 private:
  static constexpr std::uint32_t start_state = 1;
  std::uint32_t state_ = start_state;
};

}  // namespace brismere
