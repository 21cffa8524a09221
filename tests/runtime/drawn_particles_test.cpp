#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "brismere/runtime.h"
#include "engine/updated_particles_sink.h"
#include "tests/runtime/drawing_effects.h"
#include "tests/runtime/drawn_bits.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

// The view gives, to the bit, what read_particles copies.
void expect_view_is_the_copy(brismere::instance& running, const char* when, int step) {
  const brismere::drawn_particles_view view = running.drawn_particles();
  ASSERT_EQ(view.size(), running.particle_count()) << when << ", step " << step;
  ASSERT_EQ(view.empty(), running.particle_count() == 0) << when << ", step " << step;
  ASSERT_EQ(view.end() - view.begin(), static_cast<std::ptrdiff_t>(view.size()));
  ASSERT_EQ(drawn_bits_of(view), drawn_bits_of(running)) << when << ", step " << step;
}

// Every effect for a few hundred steps, read after some steps and not after
// others (the records made in the step and made by the read), from the
// original, a copy and an instance moved into, across a restart.
TEST(DrawnParticlesTest, TheViewIsWhatReadParticlesCopiesWhateverTheEffectAndTheReads) {
  for (const drawing_effect& c : drawing_effects) {
    SCOPED_TRACE(c.name);
    brismere::instance running(brismere::effect::from_text(c.text));
    expect_view_is_the_copy(running, "at the start", 0);
    std::vector<brismere::instance> others;
    std::size_t most = 0;
    for (int step = 1; step <= 300; ++step) {
      running.step();
      for (brismere::instance& other : others) other.step();
      most = std::max(most, running.particle_count());
      // Two reads in three steps; twice in a row now and then.
      if (step % 3 != 0) expect_view_is_the_copy(running, "original", step);
      if (step % 7 == 0) expect_view_is_the_copy(running, "read again", step);
      for (brismere::instance& other : others) {
        if (step % 2 == 0) expect_view_is_the_copy(other, "copy or moved", step);
      }
      if (step == 100) others.push_back(running);
      if (step == 150) others.push_back(std::move(others.front()));
      if (step == 150) others.front() = running;
      if (step == 200) {
        running.restart();
        expect_view_is_the_copy(running, "restarted", step);
      }
      if (HasFatalFailure()) return;
    }
    // More than a step makes in one block.
    EXPECT_GT(most, particles_per_updated_block);
  }
}

// Nothing alive: an empty view with no records, before and after steps,
// read after every step or not.
TEST(DrawnParticlesTest, NoParticlesGiveAnEmptyView) {
  brismere::instance idle(brismere::effect::from_text(block("emit_rate: 0")));
  for (int step = 0; step < 3; ++step) {
    const brismere::drawn_particles_view view = idle.drawn_particles();
    EXPECT_TRUE(view.empty());
    EXPECT_EQ(view.size(), 0u);
    EXPECT_EQ(view.data(), nullptr);
    EXPECT_EQ(view.begin(), view.end());
    idle.step();
  }
  // A one-shot that has played out.
  brismere::instance played(brismere::effect::from_text(
      block("loop: 0\nduration: 10\nemit_rate: 5\nlifespan: 20")));
  for (int step = 0; step < 40; ++step) {
    played.step();
    played.drawn_particles();
  }
  ASSERT_TRUE(played.finished());
  EXPECT_TRUE(played.drawn_particles().empty());
}

// Moving the emitter changes no live particle: the view still shows them.
TEST(DrawnParticlesTest, MovingTheEmitterLeavesTheViewAsItWas) {
  brismere::instance running(brismere::effect::from_text(default_emitter_file));
  for (int step = 0; step < 50; ++step) running.step();
  const brismere::drawn_particles_view before = running.drawn_particles();
  const std::vector<std::uint32_t> bits = drawn_bits_of(before);
  running.move_emitter(1.5f, -2.0f);
  EXPECT_EQ(drawn_bits_of(before), bits);
  EXPECT_EQ(drawn_bits_of(running.drawn_particles()), bits);
  running.step();
  expect_view_is_the_copy(running, "moved", 51);
}

}  // namespace

}  // namespace brismere
