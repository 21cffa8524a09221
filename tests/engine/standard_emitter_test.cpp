#include "engine/standard_emitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/random_generator.h"
#include "engine/spare_room.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

const double pi = std::acos(-1.0);

// Floats stored after double arithmetic: a few units in the last place of
// values around 0.1 at most.
constexpr float position_tolerance = 1e-7f;

class StandardEmitterTest : public ::testing::Test {
 protected:
  // A particle placed by hand, so that a test controls its age.
  static particle particle_aged(std::int32_t age, float x) {
    particle p({x, 0, 0}, {0.01f, 0, 0}, {}, sprite(0.2f, 0.2f, 7, 0));
    p.age = age;
    return p;
  }

  // The run's random sequence, from its start.
  random_generator random;
};

TEST_F(StandardEmitterTest, DefaultConfiguration) {
  const standard_emitter emitter = make_default_emitter();
  EXPECT_TRUE(emitter.particles.empty());
  EXPECT_EQ(3.1415927f, emitter.dir);
  EXPECT_EQ(0.0f, emitter.position.x);
  EXPECT_EQ(0.0f, emitter.position.y);
  EXPECT_EQ(0.0f, emitter.position.z);
  EXPECT_EQ(0.05f, emitter.g);
  EXPECT_EQ(2, emitter.emit_rate);
  EXPECT_EQ(120, emitter.lifespan);
  EXPECT_EQ(0.5f, emitter.speed);
  EXPECT_EQ("particle_images\\particle8.rgb", emitter.texture_file);
  EXPECT_EQ(std::string(1, '\\'), emitter.texture_file.substr(15, 1));
  // The texture is the graphics side's to load: none yet.
  EXPECT_EQ(0u, emitter.texture_id);
  ASSERT_EQ(3u, emitter.color_fun.points().size());
  EXPECT_EQ(0.3f, emitter.color_fun.points()[1].key);
  EXPECT_EQ(140.0f, emitter.color_fun.points()[1].color.a);
}

TEST_F(StandardEmitterTest, FirstStepEmitsAndUpdatesEachParticleOnce) {
  standard_emitter emitter = make_default_emitter();
  random_generator draws = random;
  emitter.step(random);
  ASSERT_EQ(2u, emitter.particles.size());

  // The force of the default emitter, along +x.
  const double fx = 0.00025, fy = 0;
  for (const particle& p : emitter.particles) {
    SCOPED_TRACE(&p - emitter.particles.data());
    const double angle = draws.draw() * double(3.0518509e-5f) * double(6.2831855f);
    const double oy = draws.draw() * double(3.0518509e-5f) * 0.1;
    const double ox = draws.draw() * double(3.0518509e-5f) * 0.1;
    EXPECT_EQ(1, p.age);
    EXPECT_EQ(emitter.texture_id, p.sprite.texture_id);

    // The launch velocity: this step's force added after the move.
    const double vx = p.velocity.x - fx, vy = p.velocity.y - fy;
    EXPECT_NEAR(0.0025, std::hypot(vx, vy), 1e-9);
    EXPECT_NEAR(std::cos(angle) * 0.0025, vx, 1e-9);
    EXPECT_NEAR(std::sin(angle) * 0.0025, vy, 1e-9);
    EXPECT_EQ(0.0f, p.velocity.z);
    // Emitted at (ox, oy) from the second and third draws, then moved once.
    EXPECT_NEAR(ox + vx, p.position.x, position_tolerance);
    EXPECT_NEAR(oy + vy, p.position.y, position_tolerance);
    EXPECT_EQ(0.0f, p.position.z);

    const packed_color expected = emitter.color_fun.packed_color_at(1.0f / 120);
    EXPECT_EQ(expected.r, p.color.r);
    EXPECT_EQ(expected.g, p.color.g);
    EXPECT_EQ(expected.b, p.color.b);
    EXPECT_EQ(expected.a, p.color.a);

    // Grown once by 0.45 %.
    EXPECT_NEAR(-0.10045, p.sprite.left, position_tolerance);
    EXPECT_NEAR(0.10045, p.sprite.top, position_tolerance);
    EXPECT_NEAR(0.10045, p.sprite.right, position_tolerance);
    EXPECT_NEAR(-0.10045, p.sprite.bottom, position_tolerance);
    EXPECT_EQ(0.0f, p.sprite.depth);
  }
}

TEST_F(StandardEmitterTest, SteadyStateDropsTheTwoOldestEachStep) {
  standard_emitter emitter = make_default_emitter();
  for (int i = 0; i < 120; ++i) emitter.step(random);
  ASSERT_EQ(240u, emitter.particles.size());
  for (std::size_t i = 0; i < emitter.particles.size(); ++i) {
    ASSERT_EQ(120 - static_cast<int>(i / 2), emitter.particles[i].age) << i;
  }
  // A quad that has lived its whole life has grown by 1.0045^120.
  EXPECT_NEAR(0.1714, emitter.particles[0].sprite.right, 1e-4);

  const std::vector<particle> before = emitter.particles;
  const particle* storage = emitter.particles.data();
  emitter.step(random);
  ASSERT_EQ(240u, emitter.particles.size());
  EXPECT_EQ(storage, emitter.particles.data());
  // The survivors keep their order: the former third is now first.
  for (std::size_t i = 0; i + 2 < before.size(); ++i) {
    ASSERT_EQ(before[i + 2].age + 1, emitter.particles[i].age) << i;
    ASSERT_EQ(before[i + 2].position.x + before[i + 2].velocity.x, emitter.particles[i].position.x)
        << i;
  }
  EXPECT_EQ(1, emitter.particles[238].age);
  EXPECT_EQ(1, emitter.particles[239].age);
}

TEST_F(StandardEmitterTest, LifespanZeroOrNegativeLeavesNothingAlive) {
  for (std::int32_t lifespan : {0, -1, -1000}) {
    SCOPED_TRACE(lifespan);
    standard_emitter emitter = make_default_emitter();
    emitter.lifespan = lifespan;
    for (int i = 0; i < 3; ++i) {
      emitter.step(random);
      EXPECT_TRUE(emitter.particles.empty());
    }
  }
}

TEST_F(StandardEmitterTest, NoEmissionAtZeroOrNegativeRateWhileTheLivingRunOut) {
  for (std::int32_t rate : {0, -3}) {
    SCOPED_TRACE(rate);
    standard_emitter emitter = make_default_emitter();
    emitter.lifespan = 3;
    emitter.step(random);
    emitter.emit_rate = rate;
    const float x_before = emitter.particles[0].position.x;
    emitter.step(random);
    ASSERT_EQ(2u, emitter.particles.size());
    EXPECT_EQ(2, emitter.particles[0].age);
    EXPECT_NE(x_before, emitter.particles[0].position.x);
    emitter.step(random);
    EXPECT_EQ(2u, emitter.particles.size());
    emitter.step(random);
    EXPECT_TRUE(emitter.particles.empty());
  }
}

TEST_F(StandardEmitterTest, AdjacentDeathsLeaveTheNextParticleUpdatedOnce) {
  standard_emitter emitter = make_default_emitter();
  emitter.emit_rate = 0;
  emitter.lifespan = 10;
  emitter.particles = {particle_aged(4, 1), particle_aged(10, 2), particle_aged(12, 3),
                       particle_aged(7, 4), particle_aged(10, 5), particle_aged(2, 6)};
  emitter.step(random);
  ASSERT_EQ(3u, emitter.particles.size());
  const struct {
    std::int32_t age;
    float x;
  } expected[] = {{5, 1.01f}, {8, 4.01f}, {3, 6.01f}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(expected[i].age, emitter.particles[i].age) << i;
    EXPECT_EQ(expected[i].x, emitter.particles[i].position.x) << i;
  }
}

TEST_F(StandardEmitterTest, OldestPossibleParticleDiesInsteadOfOverflowing) {
  standard_emitter emitter = make_default_emitter();
  emitter.emit_rate = 0;
  emitter.lifespan = std::numeric_limits<std::int32_t>::max();
  emitter.particles = {particle_aged(std::numeric_limits<std::int32_t>::max() - 1, 1),
                       particle_aged(std::numeric_limits<std::int32_t>::max(), 2)};
  emitter.step(random);
  ASSERT_EQ(1u, emitter.particles.size());
  EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), emitter.particles[0].age);
  emitter.step(random);
  EXPECT_TRUE(emitter.particles.empty());
}

TEST_F(StandardEmitterTest, DirectionTurnsTheForce) {
  const struct {
    double dir;
    double fx, fy;
  } cases[] = {{pi, 0.00025, 0}, {pi / 2, 0, -0.00025}, {-pi / 2, 0, 0.00025}, {0, -0.00025, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    standard_emitter emitter = make_default_emitter();
    emitter.dir = static_cast<float>(c.dir);
    emitter.emit_rate = 0;
    emitter.particles = {particle_aged(1, 0)};
    emitter.step(random);
    // The force is a float made from a float angle: pi as a float leaves
    // about 1e-7 of it across the intended direction, 2e-11 here. The x
    // component is a float near 0.01, a unit in the last place is 1e-9.
    EXPECT_NEAR(0.01 + c.fx, emitter.particles[0].velocity.x, 1e-9);
    EXPECT_NEAR(c.fy, emitter.particles[0].velocity.y, 1e-10);
  }
}

TEST_F(StandardEmitterTest, NewTextureOnlyForParticlesEmittedAfterwards) {
  standard_emitter emitter = make_default_emitter();
  emitter.texture_id = 3;
  const std::uint32_t old_texture = emitter.texture_id;
  emitter.step(random);
  emitter.texture_id = 4;
  emitter.step(random);
  ASSERT_EQ(4u, emitter.particles.size());
  EXPECT_EQ(old_texture, emitter.particles[0].sprite.texture_id);
  EXPECT_EQ(old_texture, emitter.particles[1].sprite.texture_id);
  EXPECT_EQ(emitter.texture_id, emitter.particles[2].sprite.texture_id);
  EXPECT_EQ(emitter.texture_id, emitter.particles[3].sprite.texture_id);
}

TEST_F(StandardEmitterTest, CopyCarriesTheParticles) {
  standard_emitter emitter = make_default_emitter();
  emitter.step(random);
  standard_emitter imported = make_default_emitter();
  emitter = imported;
  EXPECT_TRUE(emitter.particles.empty());
  imported.step(random);
  const standard_emitter copy = imported;
  EXPECT_EQ(2u, copy.particles.size());
}

}  // namespace

TEST_F(StandardEmitterTest, AHugeEmitRateStopsAtTheLiveParticleBound) {
  standard_emitter emitter = make_default_emitter();
  emitter.emit_rate = std::numeric_limits<std::int32_t>::max();
  emitter.step(random);
  EXPECT_EQ(max_live_particles, emitter.particles.size());
  // While full, nothing more is born; once the living die, emission resumes.
  emitter.emit_rate = 5;
  emitter.step(random);
  EXPECT_EQ(max_live_particles, emitter.particles.size());
  emitter.lifespan = 0;
  emitter.step(random);
  EXPECT_TRUE(emitter.particles.empty());
  emitter.lifespan = 120;
  emitter.step(random);
  EXPECT_EQ(5u, emitter.particles.size());
}

// A burst of 100,000 particles a step once kept some 350 MB after it had died
// away; the storage shrinks with the count, and only once most of it stands
// empty, so a steady effect never reallocates step after step.
TEST_F(StandardEmitterTest, StorageOfABurstIsGivenBackOnceItDiesAway) {
  standard_emitter emitter = make_default_emitter();
  emitter.emit_rate = 100000;
  for (int n = 0; n < 10; ++n) emitter.step(random);
  ASSERT_EQ(1000000u, emitter.particles.size());

  emitter.emit_rate = 2;
  std::size_t room_at_steady_state = 0;
  for (int n = 0; n < 2 * emitter.lifespan; ++n) {
    emitter.step(random);
    EXPECT_FALSE(particle_storage_oversized(emitter)) << "after step " << n;
    if (n == emitter.lifespan + 20) room_at_steady_state = emitter.particles.capacity();
  }
  EXPECT_LE(emitter.particles.capacity(), particle_storage_floor);
  EXPECT_EQ(room_at_steady_state, emitter.particles.capacity());
}

// A sink sees each particle the step leaves alive once, in order, a block at
// a time, as the step leaves it; the step with a sink makes exactly the
// particles it makes without one. Lifespans in a range make deaths fall
// anywhere in a block; drag takes the update that is not vectorised.
TEST_F(StandardEmitterTest, ASinkSeesEverySurvivorOnceAsLeftAndChangesNothing) {
  struct recording_sink final : updated_particles_sink {
    std::vector<particle> seen;
    std::size_t most_in_a_block = 0;
    void updated(const particle* first, std::size_t count, std::size_t index) override {
      EXPECT_EQ(index, seen.size());
      most_in_a_block = std::max(most_in_a_block, count);
      seen.insert(seen.end(), first, first + count);
    }
  };
  for (const float drag : {0.0f, 0.02f}) {
    SCOPED_TRACE(drag);
    standard_emitter told = make_default_emitter();
    told.emit_rate = 40;
    told.lifespan_max = 160;
    told.drag = drag;
    standard_emitter untold = told;
    random_generator untold_random = random;
    std::size_t most_alive = 0;
    for (int step = 1; step <= 250; ++step) {
      recording_sink sink;
      told.step(random, &sink);
      untold.step(untold_random);
      ASSERT_EQ(sink.seen.size(), told.particles.size()) << "step " << step;
      ASSERT_EQ(untold.particles.size(), told.particles.size()) << "step " << step;
      const std::size_t bytes = told.particles.size() * sizeof(particle);
      ASSERT_EQ(std::memcmp(sink.seen.data(), told.particles.data(), bytes), 0) << "step " << step;
      ASSERT_EQ(std::memcmp(untold.particles.data(), told.particles.data(), bytes), 0)
          << "step " << step;
      EXPECT_LE(sink.most_in_a_block, particles_per_updated_block);
      most_alive = std::max(most_alive, told.particles.size());
    }
    EXPECT_GT(most_alive, 20 * particles_per_updated_block);
  }
}

// Each run draws from the generator it is given: two runs from fresh
// generators are the same run, whatever another run draws in between.
TEST_F(StandardEmitterTest, RunsFromFreshGeneratorsMatchWhateverRunsBesideThem) {
  standard_emitter first = make_default_emitter();
  standard_emitter beside = first;
  standard_emitter second = first;
  random_generator first_random;
  random_generator beside_random;
  random_generator second_random;
  for (int step = 0; step < 10; ++step) {
    first.step(first_random);
    beside.step(beside_random);
    beside.step(beside_random);
    second.step(second_random);
  }
  ASSERT_EQ(first.particles.size(), second.particles.size());
  for (std::size_t i = 0; i < first.particles.size(); ++i) {
    EXPECT_EQ(first.particles[i].position.x, second.particles[i].position.x);
    EXPECT_EQ(first.particles[i].position.y, second.particles[i].position.y);
    EXPECT_EQ(first.particles[i].velocity.x, second.particles[i].velocity.x);
  }
  EXPECT_EQ(first_random.draw(), second_random.draw());
}

}  // namespace brismere
