#pragma once

#include <cstdint>

namespace brismere {

// Where an emitter's emission stands between steps: live state that a
// restart resets, never a setting.
struct emission_state {
  // Steps since the current cycle began.
  std::int64_t cycle_step = 0;
  // What a per-second rate owes of births that have not yet made a whole
  // particle, in sixtieths of a particle: counted so, a rate of 1 gives its
  // birth in exactly the sixtieth step, not one step late by rounding.
  double owed = 0;
  // A one-shot that has played out: it emits nothing more until restarted.
  bool finished = false;
};

}  // namespace brismere
