#pragma once

#include <cstdint>
#include <optional>

#include "engine/emitter_path.h"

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
  // What the distance moved owes of a birth that has not yet made a whole
  // particle (see rate_per_distance).
  double distance_owed = 0;
  // Where a user held the emitter in the last step (see
  // standard_emitter::held_place).
  std::optional<path_point> last_held_place;
};

}  // namespace brismere
