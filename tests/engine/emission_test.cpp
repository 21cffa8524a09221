// Where, how fast, how many and when particles are born: one property of
// each birth setting's distribution over a few thousand births, and births
// along the emitter's path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/step_scale.h"

namespace brismere {

namespace {

constexpr double pi = 3.141592653589793;

// An emitter whose particles stay where they are born: no launch speed, no
// force, a long life, `births` of them in the first step and none after.
standard_emitter still_emitter(int births) {
  standard_emitter e;
  e.speed = 0;
  e.g = 0;
  e.lifespan = 1000;
  e.emit_rate = births;
  e.position = {1, -2, 0};
  return e;
}

struct place {
  double x, y;
};

// Where the first step's births landed, relative to the emitter and turned
// back by the shape's angle.
std::vector<place> births_of(standard_emitter e) {
  random_generator random;
  e.step(random);
  std::vector<place> places;
  const double c = std::cos(-double(e.shape_angle));
  const double s = std::sin(-double(e.shape_angle));
  for (const particle& p : e.particles) {
    const double x = double(p.position.x) - e.position.x;
    const double y = double(p.position.y) - e.position.y;
    places.push_back({x * c - y * s, x * s + y * c});
  }
  return places;
}

double share(const std::vector<place>& places, const std::function<bool(const place&)>& test) {
  return double(std::count_if(places.begin(), places.end(), test)) / places.size();
}

// Statistical checks over 4000 births: a share that should be one half is
// within 0.05 of it (about six standard deviations).
constexpr int births = 4000;
constexpr double share_tolerance = 0.05;
// Positions are floats near 1 and 2: their rounding is below this.
constexpr double place_tolerance = 1e-6;

TEST(EmissionShape, ThePointIsTheSquareAboveAndRightOfThePosition) {
  const std::vector<place> places = births_of(still_emitter(births));
  for (const place& at : places) {
    ASSERT_GE(at.x, -place_tolerance);
    ASSERT_LE(at.x, 0.1 + place_tolerance);
    ASSERT_GE(at.y, -place_tolerance);
    ASSERT_LE(at.y, 0.1 + place_tolerance);
  }
  EXPECT_NEAR(share(places, [](const place& at) { return at.x < 0.05; }), 0.5, share_tolerance);
}

struct shape_case {
  const char* name;
  emission_shape shape;
  float width, height, angle, fill;
  // Whether a place (relative, unturned) belongs to the shape.
  std::function<bool(const place&)> inside;
  // A test whose share of the places is one half when they are spread
  // evenly over the shape.
  std::function<bool(const place&)> half;
};

// The square of an ellipse point's radius, 1 on the outline.
double ellipse_radius2(const place& at, double width, double height) {
  return std::pow(at.x / (width / 2), 2) + std::pow(at.y / (height / 2), 2);
}

TEST(EmissionShape, PlacesLieInTheShapeSpreadEvenlyOverIt) {
  const double t = 1e-5;
  const shape_case cases[] = {
      {"line", emission_shape::line, 3, 0, 0.5f, 1,
       [t](const place& at) { return std::abs(at.x) <= 1.5 + t && std::abs(at.y) <= t; },
       [](const place& at) { return at.x < 0; }},
      {"filled rectangle", emission_shape::rectangle, 4, 1, -1.2f, 1,
       [t](const place& at) { return std::abs(at.x) <= 2 + t && std::abs(at.y) <= 0.5 + t; },
       [](const place& at) { return std::abs(at.x) < 1; }},
      {"rectangle outline", emission_shape::rectangle, 4, 2, 0, 0,
       [t](const place& at) {
         const bool on_side = std::abs(std::abs(at.x) - 2) <= t && std::abs(at.y) <= 1 + t;
         const bool on_cap = std::abs(std::abs(at.y) - 1) <= t && std::abs(at.x) <= 2 + t;
         return on_side || on_cap;
       },
       // Evenly by length: the right half of each cap and the right side
       // are 2 + 2 + 2 of the outline's 12 units.
       [](const place& at) { return at.x > 0; }},
      {"rectangle band", emission_shape::rectangle, 4, 4, 0.3f, 0.5f,
       [t](const place& at) {
         const double m = std::max(std::abs(at.x), std::abs(at.y));
         return m <= 2 + t && m >= 1 - t;
       },
       // The band is 16 - 4 = 12 square units; a quarter turn splits it in
       // four equal parts, so the places above the diagonal are half.
       [](const place& at) { return at.y > at.x; }},
      {"filled ellipse", emission_shape::ellipse, 2, 6, 0.7f, 1,
       [t](const place& at) { return ellipse_radius2(at, 2, 6) <= 1 + t; },
       // Evenly by area, not denser at the centre: half inside radius 1/sqrt 2.
       [](const place& at) { return ellipse_radius2(at, 2, 6) < 0.5; }},
      {"ellipse outline", emission_shape::ellipse, 3, 1, 0, 0,
       [t](const place& at) { return std::abs(ellipse_radius2(at, 3, 1) - 1) <= 1e-4; },
       [](const place& at) { return at.y > 0; }},
      {"ellipse ring", emission_shape::ellipse, 4, 4, 0, 0.5f,
       [t](const place& at) {
         const double r2 = ellipse_radius2(at, 4, 4);
         return r2 <= 1 + t && r2 >= 0.25 - t;
       },
       // The ring between radius 1/2 and 1: half its area lies inside the
       // radius whose square is (1/4 + 1) / 2.
       [](const place& at) { return ellipse_radius2(at, 4, 4) < 0.625; }},
  };
  for (const shape_case& c : cases) {
    SCOPED_TRACE(c.name);
    standard_emitter e = still_emitter(births);
    e.shape = c.shape;
    e.shape_width = c.width;
    e.shape_height = c.height;
    e.shape_angle = c.angle;
    e.shape_fill = c.fill;
    const std::vector<place> places = births_of(e);
    ASSERT_EQ(places.size(), std::size_t(births));
    EXPECT_EQ(share(places, c.inside), 1.0);
    EXPECT_NEAR(share(places, c.half), 0.5, share_tolerance);
  }
}

TEST(EmissionShape, AShapeDrawsNoMoreNumbersThanThePoint) {
  standard_emitter point = still_emitter(100);
  standard_emitter ellipse = point;
  ellipse.shape = emission_shape::ellipse;
  ellipse.shape_width = 2;
  random_generator after_point, after_ellipse;
  point.step(after_point);
  ellipse.step(after_ellipse);
  EXPECT_EQ(after_point.draw(), after_ellipse.draw());
}

// The launch velocity of each birth, in view units per step, with the
// emitter's position where it stands and no force.
std::vector<place> launches_of(standard_emitter e) {
  e.g = 0;
  e.lifespan = 10;
  e.emit_rate = births;
  random_generator random;
  e.step(random);
  std::vector<place> velocities;
  for (const particle& p : e.particles) velocities.push_back({p.velocity.x, p.velocity.y});
  return velocities;
}

TEST(LaunchCone, AnglesLieWithinTheConeAndFillIt) {
  struct cone_case {
    float dir, spread;
  };
  for (const cone_case c : {cone_case{float(pi / 2), 0.4f}, cone_case{-3.0f, 1.0f},
                            cone_case{0.0f, float(pi)}}) {
    SCOPED_TRACE(c.dir);
    standard_emitter e;
    e.launch_dir = c.dir;
    e.spread = c.spread;
    double lowest = 10, highest = -10;
    for (const place& v : launches_of(e)) {
      // The angle from the cone's middle, within -pi..pi.
      const double off = std::remainder(std::atan2(v.y, v.x) - c.dir, 2 * pi);
      lowest = std::min(lowest, off);
      highest = std::max(highest, off);
    }
    EXPECT_GE(lowest, -c.spread / 2 - 1e-6);
    EXPECT_LE(highest, c.spread / 2 + 1e-6);
    EXPECT_LT(lowest, -c.spread / 2 * 0.99);
    EXPECT_GT(highest, c.spread / 2 * 0.99);
  }
}

TEST(LaunchCone, SpeedsSpreadEvenlyOverTheirRange) {
  standard_emitter e;
  e.speed = 1;
  e.speed_max = 3;
  const std::vector<place> velocities = launches_of(e);
  int slow = 0;
  for (const place& v : velocities) {
    const double speed = std::hypot(v.x, v.y) / step_scale;
    ASSERT_GE(speed, 1 - 1e-5);
    ASSERT_LE(speed, 3 + 1e-5);
    slow += speed < 2;
  }
  EXPECT_NEAR(double(slow) / velocities.size(), 0.5, share_tolerance);
}

// How many particles are alive after each of `steps` steps.
std::vector<std::size_t> counts_over(standard_emitter e, int steps) {
  random_generator random;
  std::vector<std::size_t> counts;
  for (int i = 0; i < steps; ++i) {
    e.step(random);
    counts.push_back(e.particles.size());
    if (i == 0 && e.burst_count == 0) e.emit_rate = 0;
  }
  return counts;
}

TEST(LifespanRange, EachParticleLivesItsOwnWholeLifespanWithinTheRange) {
  standard_emitter e = still_emitter(births);
  e.lifespan = 10;
  e.lifespan_max = 19;
  const std::vector<std::size_t> alive = counts_over(e, 30);
  // Drawn for ages 1..L, so all live through step 10 and none past step 19.
  EXPECT_EQ(alive[9], std::size_t(births));
  EXPECT_EQ(alive[19], 0u);
  // Ten whole lifespans, each about a tenth of the births.
  for (int step = 10; step < 20; ++step) {
    const double died = double(alive[step - 1] - alive[step]) / births;
    EXPECT_NEAR(died, 0.1, 0.03) << "lifespan " << step;
  }
}

TEST(LifespanRange, ColoursFollowEachParticlesOwnLife) {
  standard_emitter e = still_emitter(200);
  e.lifespan = 10;
  e.lifespan_max = 40;
  e.color_fun = color_map({{0, {0, 0, 0, 255}}, {1, {250, 0, 0, 255}}});
  random_generator random;
  for (int i = 0; i < 10; ++i) e.step(random);
  // All are 10 steps old; the shortest-lived are at the end of their lives.
  std::uint8_t reddest = 0, darkest = 255;
  for (const particle& p : e.particles) {
    reddest = std::max(reddest, p.color.r);
    darkest = std::min(darkest, p.color.r);
  }
  EXPECT_EQ(reddest, 250);
  EXPECT_LE(darkest, 250 * 10 / 39);
}

TEST(EmissionRate, AFractionalPerSecondRateCarriesOverFromStepToStep) {
  struct rate_case {
    float per_second;
    int steps;
    std::size_t born;
  };
  for (const rate_case c : {rate_case{0.5f, 600, 5}, rate_case{90, 600, 900},
                            rate_case{1, 59, 0}, rate_case{1, 60, 1}}) {
    SCOPED_TRACE(c.per_second);
    standard_emitter e = still_emitter(0);
    e.emit_rate = 77;  // the per-second rate wins
    e.rate = c.per_second;
    e.lifespan = 100000;
    random_generator random;
    for (int i = 0; i < c.steps; ++i) e.step(random);
    EXPECT_EQ(e.particles.size(), c.born);
  }
}

// Births in each step, with particles that never die in the span.
std::vector<std::size_t> births_per_step(standard_emitter e, int steps) {
  e.lifespan = 100000;
  random_generator random;
  std::vector<std::size_t> born;
  std::size_t before = 0;
  for (int i = 0; i < steps; ++i) {
    e.step(random);
    born.push_back(e.particles.size() - before);
    before = e.particles.size();
  }
  return born;
}

TEST(EmissionTiming, BurstsComeAtTheCycleStartAndEveryIntervalOnTopOfTheRate) {
  standard_emitter e = still_emitter(1);
  e.burst_count = 50;
  e.burst_every = 30;
  e.delay = 10;
  e.duration = 65;
  const std::vector<std::size_t> born = births_per_step(e, 100);
  for (int step = 0; step < 100; ++step) {
    const bool emitting = step >= 10 && step < 75;
    const bool burst = emitting && (step - 10) % 30 == 0;
    EXPECT_EQ(born[step], (emitting ? 1u : 0u) + (burst ? 50u : 0u)) << "step " << step;
  }
}

TEST(EmissionTiming, AOneShotEndsAndALoopStartsAgainOnceItsParticlesHaveDied) {
  standard_emitter e = still_emitter(0);
  e.burst_count = 100;
  e.duration = 1;
  e.lifespan = 20;
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    e.loop = loop;
    random_generator random;
    standard_emitter run = e;
    std::vector<std::size_t> alive;
    for (int i = 0; i < 60; ++i) {
      run.step(random);
      alive.push_back(run.particles.size());
    }
    EXPECT_EQ(alive[0], 100u);
    EXPECT_EQ(alive[19], 100u);
    EXPECT_EQ(alive[20], 0u);
    // The next cycle starts in the step after the last particle died.
    EXPECT_EQ(alive[21], loop ? 100u : 0u);
    EXPECT_EQ(run.emission.finished, !loop);
    EXPECT_EQ(alive[59], loop ? 100u : 0u);
  }
}

bool same_particles(const standard_emitter& a, const standard_emitter& b) {
  return a.particles.size() == b.particles.size() &&
         std::memcmp(a.particles.data(), b.particles.data(),
                     a.particles.size() * sizeof(particle)) == 0;
}

TEST(Prewarm, StartsAtTheSteadyStateALongestLifespanBrings) {
  standard_emitter fresh;
  fresh.lifespan_max = 150;
  standard_emitter prewarmed = fresh;
  prewarmed.prewarm = true;
  random_generator fresh_random, prewarm_random;
  start_effect(fresh, fresh_random);
  start_effect(prewarmed, prewarm_random);
  EXPECT_TRUE(fresh.particles.empty());
  for (int i = 0; i < 150; ++i) fresh.step(fresh_random);
  EXPECT_TRUE(same_particles(fresh, prewarmed));
  EXPECT_GT(prewarmed.particles.size(), 240u);
}

TEST(Prewarm, AHugeLifespanIsBoundedAndStillStarts) {
  standard_emitter e;
  e.prewarm = true;
  e.lifespan = 2'000'000'000;
  e.emit_rate = 100000;
  random_generator random;
  start_effect(e, random);
  EXPECT_FALSE(e.particles.empty());
  EXPECT_LE(e.particles.size(), max_live_particles);
}

TEST(Seed, ASeedStartsAnotherSequenceAndNoSeedTheOneEveryEffectHad) {
  standard_emitter unseeded;
  standard_emitter seeded = unseeded;
  seeded.seed = 7;
  random_generator first(123), second(456);
  start_effect(unseeded, first);
  start_effect(seeded, second);
  random_generator fresh;
  EXPECT_EQ(first.draw(), fresh.draw());
  random_generator from_seven(7);
  EXPECT_EQ(second.draw(), from_seven.draw());
}

// A still emitter whose births stand at its place itself (a line of no
// width), so that where the emitter was is where they are.
standard_emitter at_its_place(int births) {
  standard_emitter e = still_emitter(births);
  e.shape = emission_shape::line;
  e.shape_width = 0;
  return e;
}

// The x of the births of each step.
std::vector<std::vector<float>> births_by_step(standard_emitter e, int steps) {
  random_generator random;
  std::vector<std::vector<float>> by_step;
  for (int i = 0; i < steps; ++i) {
    const std::size_t before = e.particles.size();
    e.step(random);
    std::vector<float> xs;
    for (std::size_t p = before; p < e.particles.size(); ++p) xs.push_back(e.particles[p].position.x);
    by_step.push_back(xs);
  }
  return by_step;
}

}  // namespace

// A moving emitter: the path's place each step, births spread along the
// step's segment, births for the distance moved, and an emitter that stays
// put being exactly what it always was.

// Step n's births stand at the path's n-th place from the position; a
// looping effect goes round the path again, a one-shot holds its last place.
TEST(EmitterPath, EachStepEmitsFromItsPlaceOnThePath) {
  struct path_case {
    const char* name;
    bool loop;
    std::vector<float> places;
  };
  const path_case cases[] = {{"looping", true, {1, 1.5f, 2, 1, 1.5f, 2}},
                             {"one-shot", false, {1, 1.5f, 2, 2, 2, 2}}};
  for (const path_case& c : cases) {
    SCOPED_TRACE(c.name);
    standard_emitter e = at_its_place(1);
    e.loop = c.loop;
    e.path = {{0, 0}, {0.5f, 0}, {1, 0}};
    const auto births = births_by_step(e, 6);
    for (std::size_t step = 0; step < births.size(); ++step) {
      ASSERT_EQ(births[step].size(), 1u);
      EXPECT_EQ(births[step][0], c.places[step]) << step;
    }
  }
}

// A step's births are spread evenly by index along the segment the emitter
// moved, the last where it ends the step.
TEST(EmitterPath, AStepsBirthsAreSpreadEvenlyAlongItsSegment) {
  standard_emitter e = at_its_place(4);
  e.path = {{0, 0}, {1, 0}};
  const auto births = births_by_step(e, 2);
  EXPECT_EQ(births[0], (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(births[1], (std::vector<float>{1.25f, 1.5f, 1.75f, 2}));
}

// Births for the distance moved: in proportion to it, remainders carried
// from step to step, none while the emitter stands still.
TEST(EmitterPath, RatePerDistanceBirthsFollowTheDistanceMoved) {
  standard_emitter e = at_its_place(0);
  e.rate_per_distance = 10;
  // 0.35 a step for 20 steps, then 20 steps standing still.
  for (int i = 0; i <= 20; ++i) e.path.push_back({0.35f * float(i), 0});
  for (int i = 0; i < 20; ++i) e.path.push_back(e.path.back());
  e.loop = false;
  const auto births = births_by_step(e, 41);
  std::size_t total = 0;
  for (int step = 0; step < 41; ++step) {
    total += births[step].size();
    const std::size_t expected = std::size_t(std::floor(0.35 * 10 * std::min(step, 20) + 1e-4));
    EXPECT_NEAR(double(total), double(expected), 1.0) << step;
    if (step > 20) {
      EXPECT_TRUE(births[step].empty()) << step;
    }
  }
  EXPECT_EQ(total, 70u);
}

// A path that never leaves the position, and a rate per distance with
// nowhere to go, change nothing of an effect: the same particles, bit for
// bit, from the same random draws.
TEST(EmitterPath, AnEmitterThatStaysIsExactlyTodays) {
  standard_emitter plain;
  standard_emitter staying;
  staying.path = {{0, 0}, {0, 0}, {0, 0}};
  staying.rate_per_distance = 5;
  random_generator plain_random;
  random_generator staying_random;
  for (int i = 0; i < 50; ++i) {
    plain.step(plain_random);
    staying.step(staying_random);
  }
  ASSERT_EQ(plain.particles.size(), staying.particles.size());
  for (std::size_t i = 0; i < plain.particles.size(); ++i) {
    const particle& a = plain.particles[i];
    const particle& b = staying.particles[i];
    EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0) << i;
    EXPECT_EQ(std::memcmp(&a.velocity, &b.velocity, sizeof a.velocity), 0) << i;
    EXPECT_EQ(std::memcmp(&a.sprite, &b.sprite, sizeof a.sprite), 0) << i;
  }
  EXPECT_EQ(plain_random.draw(), staying_random.draw());
}

// While a user holds the emitter (recording), it emits from the held place,
// along the way from the last held place, whatever its path says.
TEST(EmitterPath, AHeldPlaceWinsOverThePath) {
  standard_emitter e = at_its_place(2);
  e.path = {{5, 5}};
  random_generator random;
  e.held_place = path_point{0.5f, 0};
  e.step(random);
  e.held_place = path_point{1.5f, 0};
  e.step(random);
  ASSERT_EQ(e.particles.size(), 4u);
  EXPECT_EQ(e.particles[0].position.x, 1.5f);
  EXPECT_EQ(e.particles[1].position.x, 1.5f);
  EXPECT_EQ(e.particles[2].position.x, 2.0f);
  EXPECT_EQ(e.particles[3].position.x, 2.5f);
  EXPECT_EQ(e.particles[3].position.y, -2.0f);
}

}  // namespace brismere
