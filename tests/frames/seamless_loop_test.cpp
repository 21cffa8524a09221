#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/default_emitter.h"
#include "engine/particle_life.h"
#include "frames/seamless_loop.h"

namespace brismere {

namespace {

// Every field of every particle, bit for bit, in drawing order.
std::vector<std::uint32_t> bits_of(const std::vector<particle>& particles) {
  std::vector<std::uint32_t> bits;
  const auto add = [&bits](const auto& field) {
    static_assert(sizeof field <= sizeof(std::uint32_t));
    std::uint32_t word = 0;
    std::memcpy(&word, &field, sizeof field);
    bits.push_back(word);
  };
  for (const particle& p : particles) {
    for (float f : {p.sprite.left, p.sprite.top, p.sprite.right, p.sprite.bottom, p.sprite.depth,
                    p.position.x, p.position.y, p.position.z, p.velocity.x, p.velocity.y,
                    p.velocity.z, p.rotation, p.spin, p.start_size})
      add(f);
    add(p.sprite.texture_id);
    add(p.age);
    add(p.color);
    add(p.life_draw);
    add(p.picture);
  }
  return bits;
}

struct loop_case {
  const char* label;
  std::function<void(standard_emitter&)> change;
  int frames;
  int every;
};

// The effect as an export starts it, warmed up by its longest lifespan.
standard_emitter warmed(const loop_case& c, random_generator& random) {
  standard_emitter effect = make_default_emitter();
  c.change(effect);
  start_effect(effect, random);
  for (int i = 0; i < lifespan_range_of(effect).last; ++i) effect.step(random);
  return effect;
}

const loop_case loop_cases[] = {
    {"the default effect", [](standard_emitter&) {}, 32, 4},
    {"a varied effect",
     [](standard_emitter& e) {
       e.lifespan = 45;
       e.emit_rate = 7;
       e.shape = emission_shape::ellipse;
       e.shape_width = 1.5f;
       e.shape_height = 0.5f;
       e.spread = 1.2f;
       e.speed_max = e.speed * 3;
       e.size_max = e.size * 2;
       e.rotation_max = 3.0f;
       e.spin_max = 0.2f;
       e.drag = 0.05f;
       e.blend = particle_blend::additive;
       e.frames_x = 2;
       e.frames_y = 2;
       e.frame_mode = flipbook_mode::random;
       e.seed = 77u;
     },
     15, 3},
    {"a lifespan range", [](standard_emitter& e) { e.lifespan_max = 200; }, 50, 4},
    {"a loop shorter than the lifespan", [](standard_emitter&) {}, 10, 3},
};

}  // namespace

// Frame N + i, rendered past the end, is frame i again, bit for bit: the
// last frame runs into the first as every frame runs into the next.
TEST(SeamlessLoop, FramesPastTheEndAreTheFirstFramesAgain) {
  for (const loop_case& c : loop_cases) {
    SCOPED_TRACE(c.label);
    random_generator random;
    const standard_emitter start = warmed(c, random);
    seamless_loop loop(start, random, c.frames * c.every, c.every);
    std::vector<std::vector<std::uint32_t>> first_period;
    for (int i = 0; i < c.frames; ++i) first_period.push_back(bits_of(loop.next_frame()));
    ASSERT_FALSE(first_period.front().empty());
    for (int i = 0; i < c.frames + 1; ++i) {
      const std::vector<std::uint32_t> again = bits_of(loop.next_frame());
      EXPECT_TRUE(again == first_period[std::size_t(i % c.frames)]) << "frame " << c.frames + i;
    }
  }
}

// Where the loop covers the lifespan, every frame holds what the running
// effect holds at that time: the particles born since the start, and in
// place of those born before it, as many born at the end of the period.
TEST(SeamlessLoop, EachFrameHoldsAsManyParticlesAsTheRunningEffect) {
  const loop_case& c = loop_cases[0];
  random_generator random;
  standard_emitter running = warmed(c, random);
  seamless_loop loop(running, random, c.frames * c.every, c.every);
  for (int i = 0; i < c.frames; ++i) {
    for (int step = 0; step < c.every; ++step) running.step(random);
    const std::vector<particle>& frame = loop.next_frame();
    ASSERT_EQ(frame.size(), running.particles.size()) << "frame " << i;
    // The newest are the running effect's own, in its order, drawn last.
    std::size_t young = 0;
    while (young < running.particles.size() &&
           running.particles[running.particles.size() - 1 - young].age <= (i + 1) * c.every)
      ++young;
    const std::vector<particle> own(running.particles.end() - std::ptrdiff_t(young),
                                    running.particles.end());
    const std::vector<particle> drawn_last(frame.end() - std::ptrdiff_t(young), frame.end());
    EXPECT_TRUE(bits_of(own) == bits_of(drawn_last)) << "frame " << i;
  }
}

TEST(SeamlessLoop, ALoopFarShorterThanTheLifespanIsRefusedWithWhatWouldDo) {
  standard_emitter effect = make_default_emitter();
  effect.lifespan = 10000;
  EXPECT_EQ(seamless_loop::fault(1000, 10, effect.lifespan), "");
  const std::string fault = seamless_loop::fault(100, 10, effect.lifespan);
  EXPECT_EQ(fault,
            "a loop of 100 steps is too short for particles that live 10000 steps: make it at "
            "least 162 steps");
  EXPECT_THROW(seamless_loop(effect, random_generator(), 100, 10), std::runtime_error);
  EXPECT_NE(seamless_loop::fault(0, 1, 5), "");
}

}  // namespace brismere
