#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/color_map.h"
#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/random_generator.h"
#include "engine/spare_room.h"
#include "engine/vector3.h"

namespace brismere {

// Emission pauses while this many particles are alive: a huge emit rate,
// typed or read from a file, must not exhaust memory or stall the editor.
// It is far beyond what any effect needs (about 120 MB of particles).
inline constexpr std::size_t max_live_particles = std::size_t(1) << 21;

// The program's particle system: its settings (the parameters, the colour
// over a particle's life, the texture new particles are drawn with) and the
// live particles. The editors and the file reader write the fields directly
// between steps; the next step reads them, nobody has to be told.
struct standard_emitter : emitter_settings {
  // Emits particles with texture 0, which draws untextured, until whoever
  // draws the emitter gives texture_id the texture of `texture_file`.
  standard_emitter(const vector3& position, float dir, std::int32_t emit_rate, float speed,
                   std::int32_t lifespan, float g, const std::string& texture_file,
                   const color_map& color_fun);

  // One tick: emits `emit_rate` particles, then moves, accelerates, ages,
  // recolours and grows every particle, dropping those older than `lifespan`
  // while keeping the order of the rest. Launch angles and offsets are drawn
  // from `random`: each effect brings the generator of its own run, so that
  // a run replays the same frames whatever else runs beside it.
  void step(random_generator& random);

  // How many particles the next step emits: `emit_rate`, less whatever
  // would take the live count beyond max_live_particles; 0 when the rate is
  // 0 or less.
  std::size_t particles_to_emit() const;
  // True when the particle limit holds the next step's emission below
  // `emit_rate`.
  bool emission_held_back() const;

  // What new particles are drawn with: the graphics side's name for the
  // image of texture_file, 0 for none. It follows from texture_file, so it is
  // live state like the particles, not a setting: files do not hold it and
  // edits neither compare nor undo it.
  std::uint32_t texture_id = 0;

  // Oldest first; new particles are appended.
  std::vector<particle> particles;
};

// Whether the particle storage holds more room than a step leaves it.
bool particle_storage_oversized(const standard_emitter& emitter);

}  // namespace brismere
