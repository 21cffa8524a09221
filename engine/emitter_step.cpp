#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

// A draw of 0..32767 scaled to [0, 1]: the float nearest 1/32767.
constexpr double draw_to_fraction = 3.0518509e-5f;
// The float nearest 2 pi.
constexpr double full_turn = 6.2831855f;
// Side of the square above and to the right of the emitter's position in
// which particles appear.
constexpr double emission_square = 0.1;
constexpr float new_sprite_size = 0.2f;
// Relative growth of a sprite's edges per step.
constexpr double growth = 0.003;

double fraction_of_draw(random_generator& random) {
  return random.draw() * draw_to_fraction;
}

void emit(standard_emitter& emitter, random_generator& random) {
  const packed_color color = emitter.color_fun.packed_color_at(0);
  const brismere::sprite quad(new_sprite_size, new_sprite_size, emitter.texture_id, 0);
  const double scale = step_scale;
  const std::size_t count = emitter.particles_to_emit();
  for (std::size_t n = 0; n < count; ++n) {
    // The second draw goes to y and the third to x; replays depend on it.
    const double angle = fraction_of_draw(random) * full_turn;
    const double oy = fraction_of_draw(random) * emission_square;
    const double ox = fraction_of_draw(random) * emission_square;
    const vector3 velocity{static_cast<float>(std::cos(angle) * scale * emitter.speed),
                           static_cast<float>(std::sin(angle) * scale * emitter.speed), 0};
    const vector3 position{static_cast<float>(emitter.position.x + ox),
                           static_cast<float>(emitter.position.y + oy), emitter.position.z};
    emitter.particles.emplace_back(position, velocity, color, quad);
  }
}

packed_color color_at_age(const color_map& map, std::int32_t age, std::int32_t lifespan) {
  const float t = static_cast<float>(static_cast<double>(age) / lifespan);
  return pack_color(map.color_at(t));
}

// The colour depends on nothing but the age within one step, so each age up
// to the lifespan is evaluated once per step instead of once per particle.
// The table never outgrows the particle count, so a long lifespan with few
// particles costs no more than evaluating each particle.
std::vector<packed_color> colors_by_age(const color_map& map, std::int32_t lifespan,
                                        std::size_t particles) {
  const std::size_t ages =
      lifespan > 0 ? std::min(static_cast<std::size_t>(lifespan), particles) : 0;
  std::vector<packed_color> colors;
  colors.reserve(ages);
  for (std::size_t age = 1; age <= ages; ++age) {
    colors.push_back(color_at_age(map, static_cast<std::int32_t>(age), lifespan));
  }
  return colors;
}

// Kept out of line: the hot loop needs its registers more than this call.
[[gnu::noinline]] packed_color color_beyond_table(const color_map& map, std::int32_t age,
                                                   std::int32_t lifespan) {
  return color_at_age(map, age, lifespan);
}

// The update moves whole groups of neighbouring fields at once instead of
// one field at a time: pairs of edges in double precision, position and
// velocity as four lanes each.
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
wide2 widen_pair(const float* pair) {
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

// Moves, accelerates and grows `in` into `out`, which may be the same slot or
// an earlier one: everything is read before anything is written. `force` is
// (fx, fy, -0, any). Age and colour are the caller's.
void advance(const particle* in, particle* out, lanes4 force) {
  const std::uint32_t texture = in->sprite.texture_id;
  const float depth = in->sprite.depth;
  // Each half-extent h grows to h + 0.0045 h for a centred quad: the 0.5
  // applies to the far edge alone, not to the difference. Worked in double
  // on the pairs (left, top) and (right, bottom).
  const wide2 left_top = widen_pair(&in->sprite.left);
  const wide2 right_bottom = widen_pair(&in->sprite.right);
  // (right - 0.5 left, top - 0.5 bottom) * 0.003, that is (e, d).
  const wide2 near_far = __builtin_shufflevector(right_bottom, left_top, 0, 3);
  const wide2 far_near = __builtin_shufflevector(left_top, right_bottom, 0, 3);
  const wide2 change = (near_far - 0.5 * far_near) * growth;
  // Negating by multiplication keeps the bits that subtraction gives.
  const wide2 grown_left_top = left_top + change * wide2{-1, 1};
  const wide2 grown_right_bottom = right_bottom + change * wide2{1, -1};

  // (x, y, z, vx) + (vx, vy, vz, age): the last lane is overwritten below.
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

}  // namespace

std::size_t standard_emitter::particles_to_emit() const {
  if (emit_rate <= 0) return 0;
  const std::size_t room = max_live_particles - std::min(particles.size(), max_live_particles);
  return std::min(static_cast<std::size_t>(emit_rate), room);
}

bool standard_emitter::emission_held_back() const {
  return emit_rate > 0 && particles_to_emit() < static_cast<std::size_t>(emit_rate);
}

void standard_emitter::step(random_generator& random) {
  const double scale = step_scale;
  const float fx = static_cast<float>(-scale * std::cos(static_cast<double>(dir)) * g);
  const float fy = static_cast<float>(-scale * std::sin(static_cast<double>(dir)) * g);

  if (emit_rate > 0) emit(*this, random);

  // One pass updates every particle once and closes the gaps the dead leave,
  // so the survivors keep their order and the storage is reused.
  const std::int32_t life = lifespan;
  const std::vector<packed_color> colors = colors_by_age(color_fun, life, particles.size());
  const packed_color* const color_of_age = colors.data();
  const std::size_t table_ages = colors.size();
  particle* const begin = particles.data();
  particle* const end = begin + particles.size();
  // Adding -0 leaves every z, -0 included, as it is.
  const lanes4 force{fx, fy, -0.0f, 0};
  particle* kept = begin;
  for (const particle* in = begin; in != end; ++in) {
    // Its age would exceed the lifespan: it dies in this step and is never
    // drawn again, so nothing of it needs updating. Testing before the
    // increment also keeps the age from overflowing.
    if (in->age >= life) continue;
    const std::int32_t age = in->age + 1;
    advance(in, kept, force);
    const std::size_t age_index = static_cast<std::size_t>(age) - 1;
    const packed_color color = age_index < table_ages ? color_of_age[age_index]
                                                      : color_beyond_table(color_fun, age, life);
    // Age and colour in one store; it also covers the velocity row's spare lane.
    struct {
      std::int32_t age;
      packed_color color;
    } const age_color{age, color};
    std::memcpy(&kept->age, &age_color, sizeof age_color);
    ++kept;
  }
  particles.resize(static_cast<std::size_t>(kept - begin));
  if (particle_storage_oversized(*this)) particles.shrink_to_fit();
}

bool particle_storage_oversized(const standard_emitter& emitter) {
  return too_much_room(emitter.particles.capacity(), emitter.particles.size());
}

}  // namespace brismere
