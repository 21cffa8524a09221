#pragma once

// The move of one particle in a step while its sprite grows at the default
// rate and nothing slows it, worked on whole groups of neighbouring fields at
// once: pairs of edges in double precision, position and velocity as four
// lanes each. Measured against the same update written field by field (make
// bench: step_benchmark, one core, real-time priority), the whole step takes
// 15 to 25 % less time a particle at 10k and 100k particles; at 1M, where
// memory bounds the step, the gain shrinks. The step keeps it for every
// effect whose sprites grow as they always have, which is every older one.
#include <cstddef>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/particle.h"

namespace brismere::vectorised {

typedef float lanes4 __attribute__((vector_size(16)));
typedef float lanes2 __attribute__((vector_size(8)));
typedef double wide2 __attribute__((vector_size(16)));

static_assert(offsetof(brismere::sprite, top) == offsetof(brismere::sprite, left) + 4 &&
                  offsetof(brismere::sprite, right) == offsetof(brismere::sprite, top) + 4 &&
                  offsetof(brismere::sprite, bottom) == offsetof(brismere::sprite, right) + 4,
              "the edges follow each other: left, top, right, bottom");
static_assert(offsetof(particle, velocity) == offsetof(particle, position) + 12 &&
                  offsetof(particle, age) == offsetof(particle, velocity) + 12 &&
                  offsetof(particle, color) == offsetof(particle, age) + 4,
              "position, velocity, age and colour follow each other");

// Two neighbouring floats as doubles. Spelled out for SSE2, where the generic
// conversion would widen them one at a time.
inline wide2 widen_pair(const float* pair) {
#if defined(__SSE2__)
  return reinterpret_cast<wide2>(
      _mm_cvtps_pd(_mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)))));
#else
  lanes2 floats;
  std::memcpy(&floats, pair, sizeof floats);
  return __builtin_convertvector(floats, wide2);
#endif
}

template <typename lanes>
lanes load(const void* from) {
  lanes value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <typename lanes>
void store(void* to, lanes value) {
  std::memcpy(to, &value, sizeof value);
}

// Moves, accelerates and grows `in` into `out`, which may be the same slot
// or an earlier one: everything is read before anything is written. `force`
// is (fx, fy, -0, any); adding -0 leaves every z, -0 included, as it is.
// `edge_growth` is the default growth of each edge (see grow_by_default).
// Age and colour, and the fields after them, are the caller's.
inline void advance(const particle* in, particle* out, lanes4 force, double edge_growth) {
  const std::uint32_t texture = in->sprite.texture_id;
  const float depth = in->sprite.depth;
  // Worked in double on the pairs (left, top) and (right, bottom).
  const wide2 left_top = widen_pair(&in->sprite.left);
  const wide2 right_bottom = widen_pair(&in->sprite.right);
  // (right - 0.5 left, top - 0.5 bottom) * growth, that is (e, d).
  const wide2 near_far = __builtin_shufflevector(right_bottom, left_top, 0, 3);
  const wide2 far_near = __builtin_shufflevector(left_top, right_bottom, 0, 3);
  const wide2 change = (near_far - 0.5 * far_near) * edge_growth;
  // Negating by multiplication keeps the bits that subtraction gives.
  const wide2 grown_left_top = left_top + change * wide2{-1, 1};
  const wide2 grown_right_bottom = right_bottom + change * wide2{1, -1};
  // (x, y, z, vx) + (vx, vy, vz, age): the last lane is overwritten after.
  const lanes4 position = load<lanes4>(&in->position);
  const lanes4 velocity = load<lanes4>(&in->velocity);
  out->sprite.texture_id = texture;
  store(&out->sprite.left, __builtin_shufflevector(__builtin_convertvector(grown_left_top, lanes2),
                                                   __builtin_convertvector(grown_right_bottom, lanes2),
                                                   0, 1, 2, 3));
  out->sprite.depth = depth;
  store(&out->position, position + velocity);
  store(&out->velocity, velocity + force);
}

}  // namespace brismere::vectorised
