// The step is optimised (colours looked up by age, the dead skipped, one
// compacting pass). This test runs it beside the algorithm as first written,
// one particle at a time with removal by erase, and demands identical bits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

void reference_step(standard_emitter& e, random_generator& random) {
  const float fx = static_cast<float>(-double(step_scale) * std::cos(double(e.dir)) * e.g);
  const float fy = static_cast<float>(-double(step_scale) * std::sin(double(e.dir)) * e.g);
  for (std::int32_t n = 0; n < e.emit_rate; ++n) {
    const double a = random.draw() * double(3.0518509e-5f) * double(6.2831855f);
    const double oy = random.draw() * double(3.0518509e-5f) * 0.1;
    const double ox = random.draw() * double(3.0518509e-5f) * 0.1;
    const sprite quad(0.2f, 0.2f, e.texture_id, 0);
    const packed_color color = e.color_fun.packed_color_at(0);
    const vector3 velocity{float(std::cos(a) * double(step_scale) * e.speed),
                           float(std::sin(a) * double(step_scale) * e.speed), 0};
    const vector3 position{float(e.position.x + ox), float(e.position.y + oy), e.position.z};
    particle born(position, velocity, color, quad);
    // Kept for a size curve, which this effect has none of.
    born.start_size = 0.2f;
    e.particles.push_back(born);
  }
  for (std::size_t i = 0; i < e.particles.size();) {
    particle& p = e.particles[i];
    p.age += 1;
    p.position.x += p.velocity.x;
    p.position.y += p.velocity.y;
    p.position.z += p.velocity.z;
    p.velocity.x += fx;
    p.velocity.y += fy;
    const float t = float(double(p.age) / double(e.lifespan));
    p.color = pack_color(e.color_fun.color_at(t));
    const double d = (double(p.sprite.top) - 0.5 * p.sprite.bottom) * 0.003;
    p.sprite.top = float(p.sprite.top + d);
    p.sprite.bottom = float(p.sprite.bottom - d);
    const double h = (double(p.sprite.right) - 0.5 * p.sprite.left) * 0.003;
    p.sprite.left = float(p.sprite.left - h);
    p.sprite.right = float(p.sprite.right + h);
    if (p.age > e.lifespan) {
      e.particles.erase(e.particles.begin() + i);
    } else {
      ++i;
    }
  }
}

bool same_bits(const particle& a, const particle& b) {
  return std::memcmp(&a, &b, sizeof(particle)) == 0;
}

TEST(EmitterStepReference, MatchesTheLiteralAlgorithmBitForBit) {
  standard_emitter fast = make_default_emitter();
  fast.texture_id = 7;
  standard_emitter reference = fast;
  random_generator fast_random;
  random_generator reference_random;

  // Parameters change between steps the way the editors change them.
  const color_map second_map({{0, {400, -20, 3, 255}}, {0.5f, {0, 300, 3, 0}}, {0.5f, {9, 9, 9, 9}}});
  for (int step = 0; step < 400; ++step) {
    for (standard_emitter* e : {&fast, &reference}) {
      if (step == 100) e->emit_rate = 7;
      if (step == 150) e->lifespan = 40;  // the long-lived die at once
      if (step == 200) e->dir = 0.7f, e->g = 3, e->speed = 2;
      if (step == 250) e->color_fun = second_map;
      if (step == 300) e->emit_rate = 0;
      if (step == 320) e->emit_rate = 3, e->lifespan = 1000;
      if (step == 330) e->lifespan = 1;  // fewer ages than particles
    }
    fast.step(fast_random);
    reference_step(reference, reference_random);
    ASSERT_EQ(reference.particles.size(), fast.particles.size()) << "step " << step;
    for (std::size_t i = 0; i < fast.particles.size(); ++i) {
      ASSERT_TRUE(same_bits(reference.particles[i], fast.particles[i]))
          << "step " << step << ", particle " << i;
    }
  }
}

}  // namespace

}  // namespace brismere
