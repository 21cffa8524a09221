#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/emission_state.h"
#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/random_generator.h"
#include "engine/updated_particles_sink.h"

namespace brismere {

// Emission pauses while this many particles are alive: a huge emit rate,
// typed or read from a file, must not exhaust memory or stall the editor.
// It is far beyond what any effect needs (about 150 MB of particles).
inline constexpr std::size_t max_live_particles = std::size_t(1) << 21;

// The program's particle system: its settings and the live particles. The
// editors and the file reader write the settings directly between steps; the
// next step reads them, nobody has to be told.
struct standard_emitter : emitter_settings {
  // The default effect. Its particles draw untextured until whoever draws the
  // emitter gives texture_id the texture of `texture_file`.
  standard_emitter() = default;
  explicit standard_emitter(const emitter_settings& settings) : emitter_settings(settings) {}

  // One tick: emits what the emission settings call for, then moves,
  // accelerates, ages, recolours and resizes every particle, dropping those
  // older than their lifespan while keeping the order of the rest. Every
  // random number comes from `random`, in the order particle_birth.h gives:
  // each effect brings the generator of its own run, so that a run replays
  // the same frames whatever else runs beside it. A `sink` is told about
  // the updated particles a block at a time (updated_particles_sink.h);
  // without one the update is a single pass with nothing added to it.
  void step(random_generator& random, updated_particles_sink* sink = nullptr);

  // How many particles the next step emits: what the settings call for, less
  // whatever would take the live count beyond max_live_particles.
  std::size_t particles_to_emit() const;
  // True when the particle limit holds the next step's emission back.
  bool emission_held_back() const;

  // What new particles are drawn with: the graphics side's name for the
  // image of texture_file, 0 for none. It follows from texture_file, so it is
  // live state like the particles, not a setting: files do not hold it and
  // edits neither compare nor undo it.
  std::uint32_t texture_id = 0;
  // Where a user holds the emitter while recording its path, from its
  // position: it wins over the path until it is let go. Live state, like
  // the particles: the recording becomes a setting once it ends.
  std::optional<path_point> held_place;
  // Where the emission's cycle stands.
  emission_state emission;
  // Oldest first; new particles are appended.
  std::vector<particle> particles;
};

// Back to the start: no particles, the cycle from its beginning, `random` at
// the start of the effect's sequence (its seed); then, for an effect that
// prewarms, the steps that bring it to its steady state.
void start_effect(standard_emitter& emitter, random_generator& random);

// Whether the particle storage holds more room than a step leaves it.
bool particle_storage_oversized(const standard_emitter& emitter);

}  // namespace brismere
