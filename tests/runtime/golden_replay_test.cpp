// Effects made before a change must play after it exactly as they did: the
// files in tests/golden/ are replayed through the runtime, and every step's
// particles, as a game draws them, are folded into one digest. The digests
// were recorded from the model as it stood before the effect model grew
// (shapes, ranges, bursts, life settings): a new setting at its default
// must change neither the arithmetic nor the random draws.
#include "brismere/runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace brismere {

namespace {

// FNV-1a over 64 bits: any change of any bit of any particle in any step
// changes the digest.
class digest {
 public:
  void add(const void* bytes, std::size_t size) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
      value_ = (value_ ^ byte[i]) * 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void add_particles(digest& sum, const brismere::instance& running) {
  const std::uint64_t count = running.particle_count();
  sum.add(&count, sizeof count);
  for (std::size_t i = 0; i < running.particle_count(); ++i) {
    const brismere::particle_quad quad = running.particle(i);
    const float corners[4] = {quad.left, quad.top, quad.right, quad.bottom};
    sum.add(corners, sizeof corners);
    sum.add(&quad.color, sizeof quad.color);
    const std::uint64_t texture = quad.texture;
    sum.add(&texture, sizeof texture);
  }
}

struct golden_case {
  const char* file;
  // The emitter is moved here at step 300, as a game moves it; NaN: never.
  float moved_x;
  float moved_y;
  std::uint64_t digest;
  std::size_t particles_at_end;
};

constexpr int steps = 1500;
constexpr float never = __builtin_nanf("");

class GoldenReplay : public ::testing::TestWithParam<golden_case> {};

TEST_P(GoldenReplay, EveryStepIsTheRecordedOne) {
  const golden_case& c = GetParam();
  const brismere::effect effect =
      brismere::effect::from_file(std::string(BRISMERE_SOURCE_DIR "/tests/golden/") + c.file);
  brismere::instance running(effect);
  digest sum;
  for (int step = 1; step <= steps; ++step) {
    if (step == 300 && c.moved_x == c.moved_x) running.move_emitter(c.moved_x, c.moved_y);
    running.step();
    add_particles(sum, running);
  }
  EXPECT_EQ(c.digest, sum.value()) << std::hex << "digest 0x" << sum.value();
  EXPECT_EQ(c.particles_at_end, running.particle_count()) << c.file;
}

INSTANTIATE_TEST_SUITE_P(
    OldFiles, GoldenReplay,
    ::testing::Values(golden_case{"default.spe", never, never, 0xd5a041aecb39b915ull, 240},
                      golden_case{"default.spe", 1.5f, -0.5f, 0x50e9b12af6d8151full, 240},
                      golden_case{"fast-upward-long-life.spe", never, never, 0xdf1e67c10b3a140eull, 6300},
                      golden_case{"short-life-strong-pull.spe", -2.0f, 2.0f, 0xc5f6cad5ac4eb2f4ull, 280},
                      golden_case{"still-single-point.spe", never, never, 0x71180e59d8ea24b2ull, 1},
                      golden_case{"damaged-hand-written.spe", never, never, 0x90cdfbe16e1e6308ull, 750},
                      golden_case{"no-emission.spe", never, never, 0x1dfeaf773f5ebca5ull, 0}));

}  // namespace

}  // namespace brismere
