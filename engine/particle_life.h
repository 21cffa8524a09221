#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/random_generator.h"

namespace brismere {

// The whole lifespans an emitter's particles may have, shortest first.
struct lifespan_range {
  std::int32_t first;
  std::int32_t last;
};

inline lifespan_range lifespan_range_of(const emitter_settings& settings) {
  const std::int32_t other = settings.lifespan_max.value_or(settings.lifespan);
  return {std::min(settings.lifespan, other), std::max(settings.lifespan, other)};
}

// A particle's own lifespan: its draw spread evenly over the range's whole
// steps. Worked out each step from the range in force, so that a changed
// lifespan reaches live particles.
inline std::int32_t lifespan_of(const particle& p, const lifespan_range& range) {
  const std::int64_t steps = std::int64_t(range.last) - range.first + 1;
  return std::int32_t(range.first + steps * p.life_draw / (random_generator::max + 1));
}

// How far through its life a particle of `age` is: 0 at birth, 1 at its
// last step drawn.
inline float life_fraction(std::int32_t age, std::int32_t lifespan) {
  return static_cast<float>(static_cast<double>(age) / lifespan);
}

}  // namespace brismere
