// How a particle lives and looks: one property of each life setting on the
// step or on the quads drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

// One batch of `births` particles, then none; run for `steps` steps.
standard_emitter after(standard_emitter e, int births, int steps) {
  // `e` is a copy, so a test can pass the same settings again for another number of steps.
  e.emit_rate = births;
  // A fresh generator in each call gives equal settings equal draws; the flipbook test compares
  // particle 7 of two runs on that ground.
  random_generator random;
  for (int i = 0; i < steps; ++i) {
    e.step(random);
    // A particle is also aged in the step that bears it, so with births in the first step alone,
    // each one alive at the end has age `steps`.
    e.emit_rate = 0;
  }
  return e;
}

double width_of(const particle& p) { return double(p.sprite.right) - p.sprite.left; }
double height_of(const particle& p) { return double(p.sprite.top) - p.sprite.bottom; }

TEST(ParticleSize, StartWidthsSpreadOverTheRangeAndHeightsFollowTheAspect) {
  standard_emitter e;
  e.size = 0.5f;
  e.size_max = 1.5f;
  e.aspect = 4;
  // With no growth, the one step leaves each quad at the size it was born with.
  e.growth = 0;
  const standard_emitter run = after(e, 2000, 1);
  int small = 0;
  for (const particle& p : run.particles) {
    ASSERT_GE(width_of(p), 0.5 - 1e-6);
    ASSERT_LE(width_of(p), 1.5 + 1e-6);
    // The aspect is width over height: a quad 1 wide is 0.25 high.
    ASSERT_NEAR(height_of(p), width_of(p) / 4, 1e-6);
    small += width_of(p) < 1;
  }
  // 1 is the middle of the range, so an even spread puts half the widths below it. Chance moves
  // that share by about 0.011 for 2000 births, well inside the tolerance.
  EXPECT_NEAR(small / 2000.0, 0.5, 0.05);
}

TEST(ParticleSize, GrowthMultipliesTheSizeEachStepAndTheDefaultGrowsAsEver) {
  struct growth_case {
    float growth;
    double factor_a_step;
  };
  for (const growth_case c : {growth_case{0, 1}, growth_case{-0.01f, 0.99},
                              growth_case{0.0045f, 1.0045}, growth_case{0.1f, 1.1}}) {
    SCOPED_TRACE(c.growth);
    standard_emitter e;
    e.growth = c.growth;
    const particle p = after(e, 1, 50).particles.at(0);
    // The first step grows the quad too, so 50 steps give 50 factors: at -0.01 the default width
    // 0.2 shrinks to 0.2 * 0.99^50, about 0.121.
    EXPECT_NEAR(width_of(p), 0.2 * std::pow(c.factor_a_step, 50), 1e-5);
  }
}

TEST(ParticleSize, ASizeCurveScalesTheStartSizeOverTheLifeAndGrowthIsIgnored) {
  standard_emitter e;
  e.lifespan = 100;
  e.size = 0.4f;
  // Large enough that growth applied beside the curve would miss every expected width by far.
  e.growth = 0.5f;
  e.size_fun = size_curve({{0, 1}, {0.5f, 3}, {1, 0}});
  struct point_case {
    int age;
    double factor;
  };
  // Age over lifespan is the place on the curve: 25 of 100 lies halfway from 1 to 3 and gives 2,
  // 75 halfway from 3 to 0 and gives 1.5. At 100 the particle is still alive, since it dies only
  // once its age exceeds the lifespan.
  for (const point_case c : {point_case{25, 2}, point_case{50, 3}, point_case{75, 1.5},
                             point_case{100, 0}}) {
    const particle p = after(e, 1, c.age).particles.at(0);
    EXPECT_NEAR(width_of(p), 0.4 * c.factor, 1e-5) << "age " << c.age;
  }
}

TEST(ParticleRotation, AnglesStartInTheRangeAndAdvanceByTheSpin) {
  standard_emitter e;
  e.rotation = 1;
  e.rotation_max = 2;
  e.spin = 0.1f;
  e.spin_max = 0.3f;
  random_generator random;
  e.emit_rate = 500;
  e.step(random);
  e.emit_rate = 0;
  // Ten steps in all stay far below the default lifespan, so nothing dies and index i names the
  // same particle here and after the loop.
  const std::vector<particle> first = e.particles;
  for (int i = 0; i < 9; ++i) e.step(random);
  ASSERT_EQ(e.particles.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    const particle& p = first[i];
    ASSERT_GE(p.spin, 0.1f);
    ASSERT_LE(p.spin, 0.3f);
    // Born, then turned once in its first step.
    ASSERT_GE(p.rotation - p.spin, 1 - 1e-6);
    ASSERT_LE(p.rotation - p.spin, 2 + 1e-6);
    EXPECT_NEAR(e.particles[i].rotation, p.rotation + 9 * p.spin, 1e-5);
  }
}

TEST(ParticleRotation, AlignedQuadsLieAlongTheirVelocity) {
  standard_emitter e;
  e.align = true;
  e.aspect = 3;
  e.rotation = 0;
  // After 30 steps the default force has added 0.0075 to a launch speed of 0.0025, so the quads
  // must follow the velocity of now, not that of birth.
  const standard_emitter run = after(e, 200, 30);
  const particle_look look = look_of(run);
  for (const particle& p : run.particles) {
    const drawn_quad quad = quad_of(p, look);
    // Corners 1 to 0 run along the quad's width, its long side.
    const double along_x = double(quad.x[0]) - quad.x[1];
    const double along_y = double(quad.y[0]) - quad.y[1];
    const double cross = along_x * p.velocity.y - along_y * p.velocity.x;
    const double dot = along_x * p.velocity.x + along_y * p.velocity.y;
    // Divided by both lengths, the cross product is the sine of the angle between them. It is also
    // 0 for a quad pointing backwards, which the dot product rules out.
    ASSERT_NEAR(cross / (std::hypot(along_x, along_y) * std::hypot(p.velocity.x, p.velocity.y)),
                0, 1e-4);
    ASSERT_GT(dot, 0);
    // Corners 2 to 0 run along the height, a third of the width at this aspect.
    ASSERT_NEAR(std::hypot(along_x, along_y), 3 * std::hypot(double(quad.x[0]) - quad.x[2],
                                                            double(quad.y[0]) - quad.y[2]),
                1e-4);
  }
}

TEST(ParticleRotation, AQuadThatIsNotTurnedHasTheCornersEveryEffectHad) {
  const standard_emitter run = after(standard_emitter(), 20, 10);
  const particle_look look = look_of(run);
  for (const particle& p : run.particles) {
    const drawn_quad quad = quad_of(p, look);
    // Compared exactly: a quad that is not turned must not pick up even a rounding error from a
    // rotation by 0.
    EXPECT_EQ(quad.x[0], p.position.x + p.sprite.right);
    EXPECT_EQ(quad.y[0], p.position.y + p.sprite.top);
    EXPECT_EQ(quad.x[3], p.position.x + p.sprite.left);
    EXPECT_EQ(quad.y[3], p.position.y + p.sprite.bottom);
    EXPECT_EQ(quad.s_left, 0);
    EXPECT_EQ(quad.s_right, 1);
    EXPECT_EQ(quad.t_bottom, 0);
    EXPECT_EQ(quad.t_top, 1);
  }
}

TEST(ParticleMotion, DragTakesItsFractionOfTheVelocityEachStep) {
  standard_emitter e;
  // Without the force, drag alone changes the speed after launch.
  e.g = 0;
  e.speed = 2;
  e.drag = 0.05f;
  const particle p = after(e, 1, 40).particles.at(0);
  // Launch velocities are scaled by step_scale; dividing it out gives the speed in the unit of the
  // setting, here 2 * 0.95^40, about 0.257.
  const double speed = std::hypot(p.velocity.x, p.velocity.y) / step_scale;
  EXPECT_NEAR(speed, 2 * std::pow(0.95, 40), 1e-4);
}

TEST(Flipbook, PicturesPlayOverTheLifeOrLoopOrStayOnePerParticle) {
  standard_emitter e;
  e.frames_x = 4;
  e.frames_y = 2;
  e.lifespan = 80;
  // Over the life: ten steps a picture, in order.
  e.frame_mode = flipbook_mode::life;
  for (int age : {1, 10, 11, 45, 80}) {
    const standard_emitter run = after(e, 1, age);
    // Ages 1 to 10 show picture 0 and 11 starts picture 1; the last age, 80, gives 79 / 10 = 7,
    // still inside the eight pictures.
    EXPECT_EQ(picture_of(run.particles.at(0), look_of(run)), (age - 1) / 10) << "age " << age;
  }
  // Looped at half a picture a step.
  e.frame_mode = flipbook_mode::loop;
  e.frame_rate = 0.5f;
  for (int age : {1, 2, 15, 16, 17}) {
    const standard_emitter run = after(e, 1, age);
    // Age 15 shows picture 7, the last, and 16 wraps round to 0.
    EXPECT_EQ(picture_of(run.particles.at(0), look_of(run)), (age / 2) % 8) << "age " << age;
  }
  // One picture a particle, every picture about as often, kept for life.
  e.frame_mode = flipbook_mode::random;
  const standard_emitter run = after(e, 4000, 1);
  std::vector<int> shown(8);
  for (const particle& p : run.particles) ++shown[picture_of(p, look_of(run))];
  for (int count : shown) EXPECT_NEAR(count / 4000.0, 1.0 / 8, 0.03);
  const standard_emitter later = after(e, 4000, 30);
  // Both runs draw the same births, so this is one particle seen at ages 1 and 30.
  EXPECT_EQ(picture_of(later.particles[7], look_of(later)), picture_of(run.particles[7], look_of(run)));
}

TEST(Flipbook, APictureIsItsCellOfTheGridTopRowFirst) {
  standard_emitter e;
  e.frames_x = 4;
  e.frames_y = 2;
  e.frame_mode = flipbook_mode::loop;
  e.frame_rate = 1;
  // Age 6 shows picture 6: the second row's third cell.
  const standard_emitter run = after(e, 1, 6);
  const drawn_quad quad = quad_of(run.particles.at(0), look_of(run));
  // Picture 6 of 4 a row is column 2, so s runs from 2/4 to 3/4. t counts from the bottom, which
  // puts the second of two rows at 0 to 0.5.
  EXPECT_EQ(quad.s_left, 0.5f);
  EXPECT_EQ(quad.s_right, 0.75f);
  EXPECT_EQ(quad.t_bottom, 0.0f);
  EXPECT_EQ(quad.t_top, 0.5f);
}

}  // namespace

}  // namespace brismere
