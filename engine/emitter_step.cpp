#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/emission_timing.h"
#include "engine/emitter_motion.h"
#include "engine/particle_birth.h"
#include "engine/particle_life.h"
#include "engine/random_generator.h"
#include "engine/spare_room.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"
#include "engine/vectorised_motion.h"

namespace brismere {

namespace {

// Relative growth of a sprite's edges per step at the default growth: each
// half-extent h of a centred quad becomes h + 0.0045 h, because the 0.5
// applies to the far edge alone, not to the difference.
constexpr double default_edge_growth = 0.003;
constexpr float default_growth = 0.0045f;
// Prewarming never runs longer than ten minutes of the effect, nor moves more
// particles than a few seconds of stepping would: a huge lifespan or rate
// must not freeze a start.
constexpr std::int32_t most_prewarm_steps = 36000;
constexpr std::uint64_t most_prewarm_particle_steps = std::uint64_t(1) << 26;

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

packed_color color_at_age(const color_map& map, std::int32_t age, std::int32_t lifespan) {
  const float t = static_cast<float>(static_cast<double>(age) / lifespan);
  return pack_color(map.color_at(t));
}

float size_factor_at_age(const size_curve& sizes, std::int32_t age, std::int32_t lifespan) {
  return sizes.factor_at(life_fraction(age, lifespan));
}

// The colour and the size factor depend on nothing but the age within one
// step while every particle has the same lifespan, so each age up to the
// lifespan is evaluated once per step instead of once per particle. A table
// never outgrows the particle count, so a long lifespan with few particles
// costs no more than evaluating each particle. Empty while lifespans differ.
template <class value, class evaluation>
std::vector<value> table_by_age(bool uniform_lifespan, std::int32_t lifespan, std::size_t particles,
                                const evaluation& at_age) {
  std::vector<value> table;
  if (!uniform_lifespan || lifespan <= 0) return table;
  const std::size_t ages = std::min(static_cast<std::size_t>(lifespan), particles);
  table.reserve(ages);
  for (std::size_t age = 1; age <= ages; ++age) table.push_back(at_age(static_cast<std::int32_t>(age)));
  return table;
}

// What every particle's update in one step shares.
struct update_constants {
  float fx;
  float fy;
  // 1 - drag, when there is drag.
  float keep;
  bool drag;
  bool life_range;
  lifespan_range lives;
  const size_curve* sizes;
  bool default_growth;
  double edge_growth;
  double relative_growth;
  float aspect;
  // Sprites grow as they always have and nothing slows the particles: the
  // vectorised move (vectorised_motion.h) serves.
  bool vectorised;
};

update_constants constants_of(const standard_emitter& e) {
  update_constants k;
  const double scale = step_scale;
  k.fx = static_cast<float>(-scale * std::cos(static_cast<double>(e.dir)) * e.g);
  k.fy = static_cast<float>(-scale * std::sin(static_cast<double>(e.dir)) * e.g);
  k.drag = e.drag != 0;
  k.keep = static_cast<float>(1.0 - double(e.drag));
  k.lives = lifespan_range_of(e);
  k.life_range = k.lives.first != k.lives.last;
  k.sizes = e.size_fun ? &*e.size_fun : nullptr;
  k.default_growth = same_bits(e.growth, default_growth);
  k.edge_growth = default_edge_growth;
  k.relative_growth = 1.0 + double(e.growth);
  k.aspect = e.aspect;
  k.vectorised = k.default_growth && !k.sizes && !k.drag;
  return k;
}

// The edges every effect's sprites have always grown by.
void grow_by_default(sprite& quad, double edge_growth) {
  const double d = (double(quad.top) - 0.5 * quad.bottom) * edge_growth;
  const double e = (double(quad.right) - 0.5 * quad.left) * edge_growth;
  quad.top = float(quad.top + d);
  quad.bottom = float(quad.bottom - d);
  quad.left = float(quad.left - e);
  quad.right = float(quad.right + e);
}

void grow_relative(sprite& quad, double factor) {
  quad.left = float(quad.left * factor);
  quad.top = float(quad.top * factor);
  quad.right = float(quad.right * factor);
  quad.bottom = float(quad.bottom * factor);
}

// Moves and accelerates one field at a time, for the effects the vectorised
// move does not cover (drag, a size curve, another growth).
void move_plainly(particle& p, const update_constants& k) {
  p.position.x += p.velocity.x;
  p.position.y += p.velocity.y;
  p.position.z += p.velocity.z;
  p.velocity.x += k.fx;
  p.velocity.y += k.fy;
  if (k.drag) {
    p.velocity.x *= k.keep;
    p.velocity.y *= k.keep;
  }
  p.rotation += p.spin;
}

void size_by_factor(particle& p, float factor, float aspect) {
  const double half_width = 0.5 * double(p.start_size) * factor;
  const double half_height = half_width / aspect;
  p.sprite.left = float(-half_width);
  p.sprite.right = float(half_width);
  p.sprite.top = float(half_height);
  p.sprite.bottom = float(-half_height);
}

// One step of every particle: what their updates share, worked out once,
// and the update of one.
class particle_update {
 public:
  explicit particle_update(const standard_emitter& e)
      : k_(constants_of(e)),
        color_fun_(e.color_fun),
        lifespan_(e.lifespan),
        // The tables capture nothing of this object, so that its address
        // never escapes and its fields stay in registers over the loop.
        colors_(table_by_age<packed_color>(
            !k_.life_range, e.lifespan, e.particles.size(),
            [&map = e.color_fun, life = e.lifespan](std::int32_t age) {
              return color_at_age(map, age, life);
            })),
        size_factors_(table_by_age<float>(
            !k_.life_range && k_.sizes, e.lifespan, e.particles.size(),
            [sizes = k_.sizes, life = e.lifespan](std::int32_t age) {
              return size_factor_at_age(*sizes, age, life);
            })),
        force_{k_.fx, k_.fy, -0.0f, 0} {}

  // Writes `in` one step on into `out`, which is `in` itself or a slot
  // before it, and returns true; or returns false, writing nothing, when
  // `in` dies in this step.
  bool advance(const particle* in, particle* out) const {
    const std::int32_t life = k_.life_range ? lifespan_of(*in, k_.lives) : lifespan_;
    // Its age would exceed the lifespan: it dies in this step and is never
    // drawn again, so nothing of it needs updating. Testing before the
    // increment also keeps the age from overflowing.
    if (in->age >= life) return false;
    const std::int32_t age = in->age + 1;
    const std::size_t age_index = static_cast<std::size_t>(age) - 1;
    const packed_color color =
        age_index < colors_.size() ? colors_[age_index] : color_at_age(color_fun_, age, life);
    if (k_.vectorised) {
      // Read before `advance` may write over the slot.
      const float spin = in->spin;
      const float rotation = in->rotation + spin;
      const float start_size = in->start_size;
      const std::uint16_t life_draw = in->life_draw;
      const std::uint16_t picture = in->picture;
      vectorised::advance(in, out, force_, k_.edge_growth);
      out->rotation = rotation;
      out->spin = spin;
      out->start_size = start_size;
      out->life_draw = life_draw;
      out->picture = picture;
    } else {
      particle p = *in;
      move_plainly(p, k_);
      if (k_.sizes) {
        const float factor = age_index < size_factors_.size()
                                 ? size_factors_[age_index]
                                 : size_factor_at_age(*k_.sizes, age, life);
        size_by_factor(p, factor, k_.aspect);
      } else if (k_.default_growth) {
        grow_by_default(p.sprite, k_.edge_growth);
      } else {
        grow_relative(p.sprite, k_.relative_growth);
      }
      *out = p;
    }
    out->age = age;
    out->color = color;
    return true;
  }

 private:
  const update_constants k_;
  const color_map& color_fun_;
  const std::int32_t lifespan_;
  // By age, while every particle has the same lifespan (table_by_age).
  const std::vector<packed_color> colors_;
  const std::vector<float> size_factors_;
  const vectorised::lanes4 force_;
};

}  // namespace

std::size_t standard_emitter::particles_to_emit() const {
  const std::uint64_t due = births_due(*this, emission);
  const std::size_t room = max_live_particles - std::min(particles.size(), max_live_particles);
  return static_cast<std::size_t>(std::min<std::uint64_t>(due, room));
}

bool standard_emitter::emission_held_back() const {
  return particles_to_emit() < births_due(*this, emission);
}

void standard_emitter::step(random_generator& random, updated_particles_sink* sink) {
  const step_segment along = segment_of_step(*this);
  const std::size_t room = max_live_particles - std::min(particles.size(), max_live_particles);
  const std::uint64_t births =
      std::uint64_t(particles_to_emit()) + births_for_distance(*this, along, emission);
  emit_particles(*this, random, std::size_t(std::min<std::uint64_t>(births, room)), along);
  if (held_place) emission.last_held_place = held_place;
  count_step(*this, emission);

  // One pass updates every particle once and closes the gaps the dead leave,
  // so the survivors keep their order and the storage is reused.
  const particle_update update(*this);
  particle* const begin = particles.data();
  particle* const end = begin + particles.size();
  particle* kept = begin;
  // Without a sink the whole sequence is one block, and the update one pass.
  const std::size_t block = sink ? particles_per_updated_block : particles.size();
  for (const particle* block_begin = begin; block_begin != end;) {
    const particle* const block_end =
        block_begin + std::min(block, static_cast<std::size_t>(end - block_begin));
    particle* const block_kept = kept;
    for (const particle* in = block_begin; in != block_end; ++in) {
      if (update.advance(in, kept)) ++kept;
    }
    if (sink && kept != block_kept) {
      sink->updated(block_kept, static_cast<std::size_t>(kept - block_kept),
                    static_cast<std::size_t>(block_kept - begin));
    }
    block_begin = block_end;
  }
  particles.resize(static_cast<std::size_t>(kept - begin));
  if (particle_storage_oversized(*this)) particles.shrink_to_fit();
  end_cycle_when_done(*this, emission, particles.size());
}

void start_effect(standard_emitter& emitter, random_generator& random) {
  emitter.particles.clear();
  emitter.emission = emission_state{};
  random.reseed(emitter.seed);
  if (!emitter.prewarm) return;
  const lifespan_range lives = lifespan_range_of(emitter);
  const std::int32_t steps = std::clamp(lives.last, 0, most_prewarm_steps);
  std::uint64_t moved = 0;
  for (std::int32_t i = 0; i < steps && moved < most_prewarm_particle_steps; ++i) {
    emitter.step(random);
    moved += emitter.particles.size();
  }
}

bool particle_storage_oversized(const standard_emitter& emitter) {
  return too_much_room(emitter.particles.capacity(), emitter.particles.size());
}

}  // namespace brismere
