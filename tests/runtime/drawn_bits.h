#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "brismere/runtime.h"
#include "engine/particle_look.h"
#include "engine/standard_emitter.h"

namespace brismere {

// Records as their exact bits.
inline std::vector<std::uint32_t> drawn_bits_of(const brismere::drawn_particle* records,
                                                std::size_t count) {
  std::vector<std::uint32_t> bits(count * sizeof(brismere::drawn_particle) / 4);
  // No particles, no bytes: memcpy takes no null pointer, even for none.
  if (!bits.empty()) std::memcpy(bits.data(), records, bits.size() * 4);
  return bits;
}

// Every particle as the editor draws it (quad_of), as the bits of a
// drawn_particle: corners from the top left round the quad, rows counted
// down from the image's top.
inline std::vector<std::uint32_t> drawn_bits_of(const standard_emitter& editor) {
  const particle_look look = look_of(editor);
  std::vector<brismere::drawn_particle> drawn;
  for (const particle& p : editor.particles) {
    const drawn_quad q = quad_of(p, look);
    drawn.push_back({{{q.x[1], q.y[1]}, {q.x[0], q.y[0]}, {q.x[2], q.y[2]}, {q.x[3], q.y[3]}},
                     {q.s_left, 1.0f - q.t_top, q.s_right, 1.0f - q.t_bottom},
                     {p.color.r, p.color.g, p.color.b, p.color.a},
                     p.sprite.texture_id});
  }
  return drawn_bits_of(drawn.data(), drawn.size());
}

inline std::vector<std::uint32_t> drawn_bits_of(const brismere::instance& running) {
  std::vector<brismere::drawn_particle> drawn(running.particle_count());
  running.read_particles(drawn.data(), drawn.size());
  return drawn_bits_of(drawn.data(), drawn.size());
}

inline std::vector<std::uint32_t> drawn_bits_of(const brismere::drawn_particles_view& view) {
  return drawn_bits_of(view.data(), view.size());
}

}  // namespace brismere
