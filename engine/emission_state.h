#pragma once

#include <cstdint>

namespace brismere {

// Where an emitter's emission stands between steps: live state that a
// restart resets, never a setting.
struct emission_state {
  // Steps since the current cycle began.
  std::int64_t cycle_step = 0;
  // Births a per-second rate owes that have not yet made a whole particle.
  double owed = 0;
  // A one-shot that has played out: it emits nothing more until restarted.
  bool finished = false;
};

}  // namespace brismere
