/*
 * Runs one effect from a state that holds the effect as given, a working copy of its emitter, the
 * random sequence and the drawn records. Construction and restart() start that emitter, step()
 * advances it through the drawn records, and the particle readers give out what it then holds: as
 * records, as a view into its memory or as single quads. Copying an instance duplicates its whole
 * state.
 */
#include "brismere/runtime.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "runtime/drawn_record_writer.h"
#include "runtime/drawn_records.h"
#include "runtime/effect_data.h"

namespace brismere {

struct instance::state {
  effect source;
  // Starts as a copy of the source's emitter; starting, stepping and moving work on this copy, so
  // source() still returns the effect as it was given.
  standard_emitter emitter;
  // The effect's own sequence, started from its seed as the editor's is.
  random_generator random;
  // What drawn_particles shows, with what drawing the particles needs of the
  // settings, which never change.
  drawn_records drawn;
};

instance::instance(const effect& source)
    : state_(new state{source, source.data_->emitter, random_generator(),
                       drawn_records(look_of(source.data_->emitter))}) {
  start_effect(state_->emitter, state_->random);
}

// Defaulted here rather than in the header because destroying a state needs its complete type.
instance::~instance() = default;

instance::instance(const instance& other) : state_(new state(*other.state_)) {}

instance& instance::operator=(const instance& other) {
  // The copy is made before the old state is released, so a copy that throws leaves this instance
  // as it was.
  if (this != &other) state_.reset(new state(*other.state_));
  return *this;
}

instance::instance(instance&& other) noexcept = default;
instance& instance::operator=(instance&& other) noexcept = default;

void instance::step() { state_->drawn.step(state_->emitter, state_->random); }

void instance::restart() {
  start_effect(state_->emitter, state_->random);
  state_->drawn.forget();
}

bool instance::finished() const { return state_->emitter.emission.finished; }

void instance::move_emitter(float x, float y) {
  state_->emitter.position.x = x;
  state_->emitter.position.y = y;
}

float instance::emitter_x() const { return state_->emitter.position.x; }

float instance::emitter_y() const { return state_->emitter.position.y; }

std::size_t instance::particle_count() const { return state_->emitter.particles.size(); }

drawn_particles_view instance::drawn_particles() {
  return state_->drawn.of(state_->emitter.particles);
}

live_particles_view instance::live_particles() const {
  // The member function particle() hides the type's own name here.
  using held = brismere::particle;
  // The view reads particles through byte offsets, so these checks stop the build if a member
  // moves or changes size.
  static_assert(offsetof(vector3, y) == offsetof(vector3, x) + sizeof(float) &&
                    sizeof(point2) == 2 * sizeof(float),
                "the x and y of a position or a velocity are a point2");
  static_assert(offsetof(sprite, top) == offsetof(sprite, left) + 4 &&
                    offsetof(sprite, right) == offsetof(sprite, top) + 4 &&
                    offsetof(sprite, bottom) == offsetof(sprite, right) + 4 &&
                    sizeof(particle_edges) == 16,
                "the sprite's edges are particle_edges");
  static_assert(sizeof(packed_color) == sizeof(rgba8) && offsetof(packed_color, a) == 3,
                "the packed colour is an rgba8");
  static_assert(sizeof(sprite::texture_id) == sizeof(std::uint32_t) &&
                    sizeof(held::rotation) == sizeof(float),
                "texture and rotation are as the view reads them");
  // Offsets count from the start of a particle, so a nested field adds its own offset to that of
  // the member holding it.
  static constexpr live_particles_view::field_layout layout{
      sizeof(held),
      offsetof(held, position) + offsetof(vector3, x),
      offsetof(held, sprite) + offsetof(sprite, left),
      offsetof(held, rotation),
      offsetof(held, velocity) + offsetof(vector3, x),
      offsetof(held, color),
      offsetof(held, sprite) + offsetof(sprite, texture_id)};
  const std::vector<held>& live = state_->emitter.particles;
  // The view points into the emitter's vector and copies no particle: it goes stale once that
  // vector reallocates.
  return {live.empty() ? nullptr : live.data(), live.size(), layout,
          state_->drawn.look().align};
}

std::size_t instance::read_particles(drawn_particle* out, std::size_t capacity,
                                     std::size_t first) const {
  const std::vector<brismere::particle>& live = state_->emitter.particles;
  if (first >= live.size()) return 0;
  // The check above keeps this subtraction from wrapping. With 10 particles, first 8 and capacity
  // 5, two are written; with first 10, none.
  const std::size_t count = std::min(capacity, live.size() - first);
  write_drawn_records(live.data() + first, count, state_->drawn.look(), out);
  return count;
}

particle_quad instance::particle(std::size_t index) const {
  // The index is not checked: it must be below particle_count().
  const brismere::particle& p = state_->emitter.particles[index];
  // The same single-precision sums the editor's drawing makes, so the
  // corners are the editor's to the bit.
  return {p.position.x + p.sprite.left,
          p.position.y + p.sprite.top,
          p.position.x + p.sprite.right,
          p.position.y + p.sprite.bottom,
          {p.color.r, p.color.g, p.color.b, p.color.a},
          p.sprite.texture_id};
}

const effect& instance::source() const { return state_->source; }

}  // namespace brismere
