#pragma once

#include <cstdint>
#include <optional>

namespace brismere {

// Uniform integers in 0..random_generator::max. Never seeded from the clock:
// every generator draws the same sequence from its start, so a run can be
// replayed. Each run of an effect has a generator of its own; a copy taken
// from one predicts its next draws.
class random_generator {
 public:
  static constexpr int max = 32767;
  // Where every effect's sequence starts unless it has a seed of its own.
  static constexpr std::uint32_t first_state = 1;

  explicit random_generator(std::uint32_t start = first_state) : start_(start), state_(start) {}

  int draw();

  // Back to the state it started from: the draws that follow are those of
  // a fresh run.
  void restart() { state_ = start_; }

  // Starts from `seed` from now on (the first state when absent), and
  // restarts.
  void reseed(std::optional<std::uint32_t> seed);

 private:
  std::uint32_t start_;
  std::uint32_t state_;
};

}  // namespace brismere
