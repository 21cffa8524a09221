#include "engine/emission_timing.h"

#include <cmath>

namespace brismere {

namespace {

bool emitting(const emitter_settings& settings, const emission_state& state) {
  if (state.finished || state.cycle_step < settings.delay) return false;
  return settings.duration <= 0 ||
         state.cycle_step < std::int64_t(settings.delay) + settings.duration;
}

// What a per-second rate owes after this step, in sixtieths of a particle.
double owed_after_step(const emitter_settings& settings, const emission_state& state) {
  return state.owed + double(*settings.rate);
}

// The whole births of what is owed; none for a rate that is not a number.
double whole_births(double owed) {
  return owed >= steps_per_second ? std::floor(owed / steps_per_second) : 0;
}

std::uint64_t rate_births(const emitter_settings& settings, const emission_state& state) {
  if (!settings.rate) return settings.emit_rate > 0 ? std::uint64_t(settings.emit_rate) : 0;
  return std::uint64_t(whole_births(owed_after_step(settings, state)));
}

bool burst_due(const emitter_settings& settings, const emission_state& state) {
  if (settings.burst_count <= 0) return false;
  const std::int64_t into_cycle = state.cycle_step - settings.delay;
  return into_cycle == 0 || (settings.burst_every > 0 && into_cycle % settings.burst_every == 0);
}

}  // namespace

std::uint64_t births_due(const emitter_settings& settings, const emission_state& state) {
  if (!emitting(settings, state)) return 0;
  std::uint64_t births = rate_births(settings, state);
  if (burst_due(settings, state)) births += std::uint64_t(settings.burst_count);
  return births;
}

void count_step(const emitter_settings& settings, emission_state& state) {
  if (settings.rate && emitting(settings, state)) {
    const double owed = owed_after_step(settings, state);
    // A rate that is not a number, or below zero, owes nothing.
    state.owed = owed > 0 ? owed - whole_births(owed) * steps_per_second : 0;
  }
  ++state.cycle_step;
}

void end_cycle_when_done(const emitter_settings& settings, emission_state& state,
                         std::size_t live) {
  if (settings.duration <= 0 || live > 0 || state.finished) return;
  if (state.cycle_step < std::int64_t(settings.delay) + settings.duration) return;
  if (settings.loop) {
    state = emission_state{};
  } else {
    state.finished = true;
  }
}

}  // namespace brismere
