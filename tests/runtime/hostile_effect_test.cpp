// Every file of the parser's fuzz corpus, played: whatever values a file
// holds (bursts of a billion, sizes of 1e38, grids of two billion pictures,
// NaN everywhere), an instance starts, steps and gives
// its particles back without crashing, hanging or growing beyond the
// particle limit, and a one-shot among them ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "brismere/runtime.h"
#include "engine/standard_emitter.h"
#include "runtime/color_map_reader.h"
#include "runtime/emitter_reader.h"
#include "runtime/size_map_reader.h"

namespace brismere {

TEST(HostileEffects, EveryCorpusFilePlaysWithinTheParticleLimit) {
  const std::filesystem::path corpus = BRISMERE_SOURCE_DIR "/tests/corpus/spe";
  std::size_t played = 0;
  std::vector<drawn_particle> drawn;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    SCOPED_TRACE(entry.path().filename().string());
    effect loaded = [&] {
      try {
        return effect::from_file(entry.path().string());
      } catch (const load_error&) {
        return effect::from_text("<standard_emitter>\n<\\standard_emitter>\n");
      }
    }();
    instance running(loaded);
    for (int step = 0; step < 2; ++step) {
      running.step();
      ASSERT_LE(running.particle_count(), max_live_particles);
      drawn.resize(running.particle_count());
      ASSERT_EQ(running.read_particles(drawn.data(), drawn.size()), drawn.size());
      if (!drawn.empty()) {
        const texture_rect& uv = drawn.back().uv;
        EXPECT_TRUE(uv.u0 >= 0 && uv.u1 <= 1 && uv.v0 >= 0 && uv.v1 <= 1);
        EXPECT_EQ(drawn.back().texture, 0u);
      }
    }
    ++played;
  }
  EXPECT_GE(played, 25u);
}

// The corpus's burst of a billion is held at the particle limit, and its
// one-shot explosion plays once and ends.
TEST(HostileEffects, ABurstOfABillionIsHeldAtTheLimitAndAOneShotEnds) {
  const std::string corpus = BRISMERE_SOURCE_DIR "/tests/corpus/spe/";
  instance huge(effect::from_file(corpus + "burst-of-a-billion.spe"));
  huge.step();
  EXPECT_EQ(huge.particle_count(), max_live_particles);
  huge.step();
  EXPECT_EQ(huge.particle_count(), max_live_particles);

  instance explosion(effect::from_file(corpus + "one-shot-burst.spe"));
  explosion.step();
  EXPECT_EQ(explosion.particle_count(), 400u);
  int steps = 1;
  while (!explosion.finished() && steps < 1000) {
    explosion.step();
    ++steps;
  }
  EXPECT_TRUE(explosion.finished());
  EXPECT_EQ(explosion.particle_count(), 0u);
  EXPECT_LE(steps, 71);
  for (int step = 0; step < 100; ++step) explosion.step();
  EXPECT_EQ(explosion.particle_count(), 0u);
}

// The file with every value huge and the largest colour and size maps a
// file can hold, with a lifespan range, so that every particle looks up its
// own colour and size each step: the maps are read up to their caps, and
// the instance steps the most particles it holds through them. (Each lookup
// searches the map; it walked it, which made such a step take seconds.)
TEST(HostileEffects, TheLargestMapsWithALifespanRangeLoadAndStep) {
  const std::string path =
      BRISMERE_SOURCE_DIR "/tests/corpus/spe/every-value-huge-largest-maps.spe";
  const standard_emitter read = read_standard_emitter(path);
  ASSERT_EQ(read.color_fun.points().size(), max_color_map_points);
  ASSERT_EQ(read.size_fun->points().size(), max_size_map_points);
  ASSERT_NE(read.lifespan_max, std::optional<std::int32_t>(read.lifespan));
  instance huge(effect::from_file(path));
  for (int step = 0; step < 3; ++step) {
    huge.step();
    ASSERT_EQ(huge.particle_count(), max_live_particles);
  }
}

}  // namespace brismere
