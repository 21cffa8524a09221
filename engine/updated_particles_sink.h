#pragma once

#include <cstddef>

#include "engine/particle.h"

namespace brismere {

// Told by a step about each block of particles it has finished updating,
// while the block is still in the processor's nearest cache: work that reads
// every particle after every step (making the records a game draws from)
// costs less there than in a pass of its own over the whole sequence, which
// by then has left the cache. The blocks come in order, one after the other,
// and together hold exactly the particles the step leaves alive.
class updated_particles_sink {
 public:
  // `count` particles from `first`, which sit at `index` of the sequence.
  virtual void updated(const particle* first, std::size_t count, std::size_t index) = 0;

 protected:
  ~updated_particles_sink() = default;
};

// A block's particles and whatever the sink makes of them fit together in
// the processor's first-level cache (72 + 56 bytes a particle for the
// runtime's records: 16 KB).
inline constexpr std::size_t particles_per_updated_block = 128;

}  // namespace brismere
