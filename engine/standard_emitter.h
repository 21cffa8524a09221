#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/emission_state.h"
#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/random_generator.h"

namespace brismere {

// Emission pauses while this many particles are alive: a huge emit rate,
// typed or read from a file, must not exhaust memory or stall the editor.
// It is far beyond what any effect needs (about 150 MB of particles).
inline constexpr std::size_t max_live_particles = std::size_t(1) << 21;

// The program's particle system: its settings and the live particles. The
// editors and the file reader write the settings directly between steps; the
// next step reads them, nobody has to be told.
struct standard_emitter : emitter_settings {
  // The default effect, with texture 0 (drawn untextured).
  standard_emitter() = default;
  explicit standard_emitter(const emitter_settings& settings, std::uint32_t texture = 0)
      : emitter_settings(settings), texture_id(texture) {}

  // Fetches the texture of `texture_file` from the texture cache, loading it
  // the first time. Throws oxel::oxel_error::image_open_failed when the file
  // cannot be opened; no emitter is built then.
  standard_emitter(const vector3& position, float dir, std::int32_t emit_rate, float speed,
                   std::int32_t lifespan, float g, const std::string& texture_file,
                   const color_map& color_fun);

  // The same with a texture name already known: nothing is fetched.
  standard_emitter(const vector3& position, float dir, std::int32_t emit_rate, float speed,
                   std::int32_t lifespan, float g, const std::string& texture_file,
                   std::uint32_t texture_id, const color_map& color_fun);

  // Stores the name first, then fetches its texture. When the fetch throws,
  // `texture_file` names the failed file while `texture_id` keeps the texture
  // new particles had before. Live particles keep their texture either way.
  void set_texture(const std::string& file);

  // One tick: emits what the emission settings call for, then moves,
  // accelerates, ages, recolours and resizes every particle, dropping those
  // older than their lifespan while keeping the order of the rest. Every
  // random number comes from `random`, in the order emission_order.h gives.
  void step(random_generator& random);
  // The same drawing from the process-wide generator.
  void step();

  // How many particles the next step emits: what the settings call for, less
  // whatever would take the live count beyond max_live_particles.
  std::size_t particles_to_emit() const;
  // True when the particle limit holds the next step's emission back.
  bool emission_held_back() const;

  // The graphics side's texture for texture_file, which new particles are
  // drawn with: live state, not a setting (a file never holds it).
  std::uint32_t texture_id = 0;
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
