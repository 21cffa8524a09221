#include "engine/random_generator.h"

namespace brismere {

// The linear congruential generator given as an example in the C standard:
// its high bits are good enough for launch angles and offsets, and it is
// cheap and identical on every platform.
int random_generator::draw() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int>((state_ / 65536u) % 32768u);
}

void random_generator::reseed(std::optional<std::uint32_t> seed) {
  start_ = seed.value_or(first_state);
  restart();
}

}  // namespace brismere
