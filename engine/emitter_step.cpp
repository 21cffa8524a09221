#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"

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

void emit(standard_emitter& emitter) {
  random_generator& random = random_generator::shared();
  const packed_color color = emitter.color_fun.packed_color_at(0);
  const ::sprite quad(new_sprite_size, new_sprite_size, emitter.texture_id, 0);
  const double scale = step_scale;
  for (std::int32_t n = 0; n < emitter.emit_rate; ++n) {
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
class colors_by_age {
 public:
  colors_by_age(const color_map& map, std::int32_t lifespan, std::size_t particles)
      : map_(map), lifespan_(lifespan) {
    const std::size_t ages =
        lifespan > 0 ? std::min(static_cast<std::size_t>(lifespan), particles) : 0;
    table_.reserve(ages);
    for (std::size_t age = 1; age <= ages; ++age) {
      table_.push_back(color_at_age(map, static_cast<std::int32_t>(age), lifespan));
    }
  }

  packed_color operator()(std::int32_t age) const {
    const std::size_t index = static_cast<std::size_t>(age) - 1;
    if (index < table_.size()) return table_[index];
    return color_at_age(map_, age, lifespan_);
  }

 private:
  const color_map& map_;
  std::int32_t lifespan_;
  std::vector<packed_color> table_;
};

// Each half-extent h grows to h + 0.0045 h for a centred quad: the 0.5 applies
// to the far edge alone, not to the difference.
void grow(::sprite& quad) {
  const double d = (quad.top - 0.5 * quad.bottom) * growth;
  quad.top = static_cast<float>(quad.top + d);
  quad.bottom = static_cast<float>(quad.bottom - d);
  const double e = (quad.right - 0.5 * quad.left) * growth;
  quad.left = static_cast<float>(quad.left - e);
  quad.right = static_cast<float>(quad.right + e);
}

}  // namespace

void standard_emitter::step() {
  const double scale = step_scale;
  const float fx = static_cast<float>(-scale * std::cos(static_cast<double>(dir)) * g);
  const float fy = static_cast<float>(-scale * std::sin(static_cast<double>(dir)) * g);

  if (emit_rate > 0) emit(*this);

  // One pass updates every particle once and closes the gaps the dead leave,
  // so the survivors keep their order and the storage is reused.
  const colors_by_age colors(color_fun, lifespan, particles.size());
  particle* const first = particles.data();
  const std::size_t count = particles.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    particle p = first[i];
    // Its age would exceed the lifespan: it dies in this step and is never
    // drawn again, so nothing of it needs updating. Testing before the
    // increment also keeps the age from overflowing.
    if (p.age >= lifespan) continue;
    ++p.age;
    p.position.x += p.velocity.x;
    p.position.y += p.velocity.y;
    p.position.z += p.velocity.z;
    p.velocity.x += fx;
    p.velocity.y += fy;
    grow(p.sprite);
    p.color = colors(p.age);
    first[kept++] = p;
  }
  particles.resize(kept);
}
