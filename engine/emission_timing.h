#pragma once

#include <cstdint>

#include "engine/emission_state.h"
#include "engine/emitter_settings.h"

namespace brismere {

// The steps the editor runs each second; a per-second rate is counted in
// them.
inline constexpr int steps_per_second = 60;

// How many particles the settings call for in the step that `state` is
// about to run, before the particle limit: the rate's (a per-second rate
// with what it owes from earlier steps, or emit_rate) and any burst due, while
// the cycle is emitting. With the timing settings at their defaults this is
// emit_rate (or 0 for a rate of 0 or less), every step.
std::uint64_t births_due(const emitter_settings& settings, const emission_state& state);

// Settles the step's births: keeps what a per-second rate still owes and
// moves the cycle on by a step.
void count_step(const emitter_settings& settings, emission_state& state);

// Ends a cycle that has emitted its duration once `live` is 0: a looping
// effect starts the next cycle, a one-shot is finished.
void end_cycle_when_done(const emitter_settings& settings, emission_state& state,
                         std::size_t live);

}  // namespace brismere
