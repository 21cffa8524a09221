/*
 * Holds the playable runtime to the editor's own simulation. An effect is loaded through both,
 * both are stepped equally often from the start of the same random sequence, and their particles
 * are flattened to 32-bit words, so that a difference in a single bit fails. Other tests cover
 * independent instances, copies, restarts, the bulk read, texture names and load errors. Files go
 * into a folder that the fixture makes for each test, and must be written there before either side
 * opens them.
 */
#include "brismere/runtime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "runtime/emitter_reader.h"
#include "tests/runtime/drawn_bits.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

namespace fs = std::filesystem;

// Every particle as its exact bits: the four corner coordinates, the colour
// and the texture index.
std::vector<std::uint32_t> bits_of(const brismere::particle_quad& quad) {
  // Copying the bytes is stricter than comparing floats: it tells 0.0 from -0.0, and it lets two
  // identical NaN patterns count as equal.
  std::uint32_t words[6];
  std::memcpy(&words[0], &quad.left, 4);
  std::memcpy(&words[1], &quad.top, 4);
  std::memcpy(&words[2], &quad.right, 4);
  std::memcpy(&words[3], &quad.bottom, 4);
  std::memcpy(&words[4], &quad.color, 4);
  words[5] = static_cast<std::uint32_t>(quad.texture);
  // Two pointers select the vector's range constructor, which copies the six words in the order
  // filled above.
  return {words, words + 6};
}

// Appends six words per live particle in index order, so two results are equal only if the number
// and the order of the particles agree as well. Two instances without particles compare equal,
// which is why tests also check counts.
std::vector<std::uint32_t> bits_of(const brismere::instance& running) {
  std::vector<std::uint32_t> bits;
  for (std::size_t i = 0; i < running.particle_count(); ++i) {
    const auto quad = bits_of(running.particle(i));
    bits.insert(bits.end(), quad.begin(), quad.end());
  }
  return bits;
}

// The editor's particles as the game would see them: the corners are the
// sums the editor's drawing makes.
std::vector<std::uint32_t> bits_of(const standard_emitter& editor) {
  std::vector<std::uint32_t> bits;
  for (const particle& p : editor.particles) {
    // Four edges can describe only an upright rectangle, so the test with turned and streaked
    // particles compares through drawn_bits_of instead.
    const brismere::particle_quad quad{p.position.x + p.sprite.left,
                                       p.position.y + p.sprite.top,
                                       p.position.x + p.sprite.right,
                                       p.position.y + p.sprite.bottom,
                                       {p.color.r, p.color.g, p.color.b, p.color.a},
                                       p.sprite.texture_id};
    const auto quad_bits = bits_of(quad);
    bits.insert(bits.end(), quad_bits.begin(), quad_bits.end());
  }
  return bits;
}

// Gives each test a folder of its own. The process id and the test name in the path keep tests
// that run at the same time from overwriting each other's files.
class RuntimeApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("brismere_runtime_api_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  // GoogleTest runs this after a failed assertion too, so the folder goes whatever the outcome.
  void TearDown() override { fs::remove_all(folder_); }

  // Binary mode stores line ends and random bytes unchanged. The temporary stream closes at the
  // end of its statement, so the file is complete when the path is returned; writing the same name
  // again replaces the content.
  std::string write_file(const std::string& name, const std::string& text) {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The editor's effect as it starts with a file: a run from the start of
  // its own random sequence.
  struct editor_run {
    // Stepping draws from the generator, so each run keeps its own beside its emitter; a shared
    // one would shift the sequence.
    standard_emitter emitter;
    random_generator random;
    void step() { emitter.step(random); }
  };
  static editor_run editor_opening(const std::string& path) {
    // Only reads the file and takes a fresh generator. An effect with a prewarm also needs
    // start_effect before it can be compared with an instance.
    return {read_standard_emitter(path), random_generator()};
  }

  fs::path folder_;
};

std::string many_color_points() {
  std::string points;
  // Gives 61 points at positions 0 to 1, with channels that stay within 0 to 255: at i = 60 the
  // colour is 240, 75, 120, 200.
  for (int i = 0; i <= 60; ++i)
    points += std::to_string(i / 60.0) + " :: ( " + std::to_string(i * 4) + " , " +
              std::to_string(255 - i * 3) + " , " + std::to_string(i % 7 * 30) + " , " +
              std::to_string(20 + i * 3) + " )\n";
  return block("emit_rate: 7\ncolor_fun:\n<color_map>\n" + points + "<\\color_map>");
}

TEST_F(RuntimeApiTest, InstanceStepsEqualTheEditorsBitForBit) {
  struct effect_case {
    const char* name;
    std::string text;
    int steps;
    // Live particles after the last step, which shows the case ran as meant.
    std::size_t particles;
  };
  // Once a case has run longer than its lifespan, the live count is emit rate times lifespan: 3 *
  // 90 = 270 in exponent form and 5 * 1 = 5 for lifespan 1. The huge rate is instead held at
  // max_live_particles.
  const effect_case cases[] = {
      {"default", default_emitter_file, 200, 240},
      {"exponent form",
       block("dir: 3.0e+00\ng: 5E-02\nemit_rate: 3\nspeed: 4.5e-01\nlifespan: 90\n"
             "color_fun:\n<color_map>\n0 :: ( 2.55e+02 , 1e2 , 5e+01 , 1.5e2 )\n"
             "1e-00 :: ( 1e1 , 2e+02 , 2.55E2 , 1e-01 )\n<\\color_map>"),
       150, 270},
      {"many colour points", many_color_points(), 130, 840},
      {"lifespan 1", block("emit_rate: 5\nlifespan: 1\ng: 0.2"), 40, 5},
      {"emit rate 0", block("emit_rate: 0"), 50, 0},
      {"huge emit rate", block("emit_rate: 2000000000\nlifespan: 3"), 2, max_live_particles},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write_file("effect.spe", c.text);
    editor_run editor = editor_opening(path);
    brismere::instance running(brismere::effect::from_file(path));
    for (int step = 1; step <= c.steps; ++step) {
      editor.step();
      running.step();
      // The large case is compared at its end only.
      if (step == c.steps || c.particles < 10000) {
        // Stops at the first step that differs, which is nearer to the cause than the final state
        // would be.
        ASSERT_EQ(bits_of(running), bits_of(editor.emitter)) << "step " << step;
      }
    }
    EXPECT_EQ(running.particle_count(), c.particles);
  }
}

TEST_F(RuntimeApiTest, MovedEmitterEqualsTheEditorsMovedEmitter) {
  const std::string path = write_file("effect.spe", default_emitter_file);
  editor_run editor = editor_opening(path);
  brismere::instance running(brismere::effect::from_file(path));
  for (int step = 0; step < 150; ++step) {
    // The default effect keeps its last 120 batches (240 particles at 2 a step), so after 150
    // steps ten batches from before the move are still alive and both places are compared.
    if (step == 40) {
      editor.emitter.position = {1.25f, -0.75f, 0};
      running.move_emitter(1.25f, -0.75f);
    }
    editor.step();
    running.step();
  }
  EXPECT_EQ(running.emitter_x(), 1.25f);
  EXPECT_EQ(running.emitter_y(), -0.75f);
  ASSERT_EQ(bits_of(running), bits_of(editor.emitter));
}

TEST_F(RuntimeApiTest, InstancesDoNotDisturbEachOther) {
  const brismere::effect effect = brismere::effect::from_text(default_emitter_file);
  // The reference runs to its end before another instance exists, so nothing can have disturbed
  // it.
  brismere::instance alone(effect);
  for (int step = 0; step < 100; ++step) alone.step();

  brismere::instance first(effect);
  brismere::instance second(effect);
  brismere::instance other(brismere::effect::from_text(many_color_points()));
  editor_run editor = editor_opening(write_file("effect.spe", default_emitter_file));
  second.move_emitter(3, 2);
  for (int step = 0; step < 100; ++step) {
    // The others step unevenly in between, the editor's generator included.
    for (int k = 0; k < step % 3; ++k) second.step();
    if (step % 10 == 0) second.restart();
    first.step();
    other.step();
    editor.step();
  }
  // second was moved to 3, 2 although it plays the same effect; first must still be at the origin.
  EXPECT_EQ(first.emitter_x(), 0.0f);
  ASSERT_EQ(bits_of(first), bits_of(alone));
}

TEST_F(RuntimeApiTest, CopyGoesOnAsTheOriginalAndRestartReplaysTheStart) {
  brismere::instance original(brismere::effect::from_text(default_emitter_file));
  for (int step = 0; step < 70; ++step) original.step();
  const std::vector<std::uint32_t> at_70 = bits_of(original);

  // The copy has to take over the random state along with the particles, or the 30 steps that
  // follow would drift apart.
  brismere::instance copy = original;
  for (int step = 0; step < 30; ++step) {
    original.step();
    copy.step();
  }
  ASSERT_EQ(bits_of(copy), bits_of(original));
  brismere::instance moved = std::move(copy);
  ASSERT_EQ(bits_of(moved), bits_of(original));

  original.restart();
  EXPECT_EQ(original.particle_count(), 0u);
  for (int step = 0; step < 70; ++step) original.step();
  // Equality here shows that restart rewinds the random sequence as well as removing the
  // particles.
  ASSERT_EQ(bits_of(original), at_70);
}

// The bulk read gives every live particle, in drawing order, as particle(i)
// gives it, to the bit: its corners around the quad from the image's top
// left, the whole texture, its colour and texture; read in one call or a
// few at a time from any place.
TEST_F(RuntimeApiTest, ReadParticlesGivesWhatParticleGivesInDrawingOrder) {
  brismere::instance running(brismere::effect::from_text(many_color_points()));
  std::vector<brismere::drawn_particle> drawn;
  for (int step = 1; step <= 150; ++step) {
    running.step();
    if (step % 15 != 0) continue;
    SCOPED_TRACE(step);
    const std::size_t count = running.particle_count();
    ASSERT_GT(count, 0u);
    // Three spare records make the buffer larger than the result, so the return value must be the
    // number of particles and not the capacity.
    drawn.assign(count + 3, brismere::drawn_particle{});
    ASSERT_EQ(running.read_particles(drawn.data(), drawn.size()), count);
    for (std::size_t i = 0; i < count; ++i) {
      const brismere::particle_quad q = running.particle(i);
      const brismere::drawn_particle& d = drawn[i];
      // Four x, y pairs: top left, top right, bottom right, bottom left.
      const float corners[] = {q.left, q.top, q.right, q.top, q.right, q.bottom, q.left, q.bottom};
      const float whole_texture[] = {0, 0, 1, 1};
      ASSERT_EQ(std::memcmp(&d.corners, corners, sizeof corners), 0) << "particle " << i;
      ASSERT_EQ(std::memcmp(&d.uv, whole_texture, sizeof whole_texture), 0) << "particle " << i;
      ASSERT_EQ(std::memcmp(&d.color, &q.color, sizeof q.color), 0) << "particle " << i;
      ASSERT_EQ(d.texture, q.texture);
    }
    // Seven at a time, from wherever the last read ended.
    std::vector<brismere::drawn_particle> in_parts(count);
    std::size_t read = 0;
    // The third argument is the index of the first particle to read. At step 15 there are 7 * 15 =
    // 105 particles: fifteen full reads, then one starting at 105 that returns zero and ends the
    // loop.
    while (std::size_t got = running.read_particles(in_parts.data() + read, 7, read)) {
      ASSERT_LE(got, 7u);
      read += got;
    }
    ASSERT_EQ(read, count);
    ASSERT_EQ(
        std::memcmp(in_parts.data(), drawn.data(), count * sizeof(brismere::drawn_particle)), 0);
    // No room, a start at the end and a start beyond it each read nothing.
    EXPECT_EQ(running.read_particles(drawn.data(), 0), 0u);
    EXPECT_EQ(running.read_particles(drawn.data(), drawn.size(), count), 0u);
    EXPECT_EQ(running.read_particles(drawn.data(), drawn.size(), count + 100), 0u);
  }
  EXPECT_EQ(running.source().blend(), brismere::blend_mode::normal);
}

// A file with every setting on, played by the runtime and by the editor
// (started as the editor starts an effect: its seed, its prewarm): the same
// particles, turned, streaked and showing the same flipbook pictures, to the
// bit, until the one-shot has played out; and again after a restart.
TEST_F(RuntimeApiTest, AnEffectWithEverySettingOnPlaysAsTheEditorPlaysIt) {
  const std::string every_setting = BRISMERE_SOURCE_DIR "/tests/corpus/spe/every-setting-on.spe";
  struct variation_case {
    const char* name;
    std::string text;
    brismere::blend_mode blend;
    bool one_shot;
  };
  // Read in binary so that the bytes, line ends included, are what the replacements below search
  // through.
  const std::string file_text = [&] {
    std::ifstream in(every_setting, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  using replacements = std::vector<std::pair<std::string, std::string>>;
  const auto varied = [&](const replacements& changes) {
    std::string text = file_text;
    // Each searched text must occur in the file: otherwise find gives npos and replace throws
    // std::out_of_range, so a replacement that no longer fits cannot pass unnoticed. Only the
    // first occurrence changes.
    for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
    return text;
  };
  const variation_case cases[] = {
      {"as written", file_text, brismere::blend_mode::additive, true},
      {"random pictures, looping, no prewarm",
       varied({{"loop: 0\nprewarm: 1", "loop: 1\nprewarm: 0"},
               {"frame_mode: \"life\"", "frame_mode: \"random\""}}),
       brismere::blend_mode::additive, false},
      {"looped pictures, not aligned, normal blend",
       varied({{"frame_mode: \"life\"", "frame_mode: \"loop\""},
               {"align: 1\nblend: \"additive\"", "align: 0\nblend: \"normal\""}}),
       brismere::blend_mode::normal, true},
  };
  for (const variation_case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write_file("every.spe", c.text);
    editor_run editor = editor_opening(path);
    start_effect(editor.emitter, editor.random);
    brismere::instance running(brismere::effect::from_file(path));
    EXPECT_EQ(running.source().blend(), c.blend);
    // Compared before the first step, so a difference in the prewarm shows by itself.
    ASSERT_EQ(drawn_bits_of(running), drawn_bits_of(editor.emitter)) << "at the start";
    std::size_t most = 0;
    for (int step = 1; step <= 400; ++step) {
      editor.step();
      running.step();
      most = std::max(most, running.particle_count());
      ASSERT_EQ(drawn_bits_of(running), drawn_bits_of(editor.emitter)) << "step " << step;
      ASSERT_EQ(running.finished(), editor.emitter.emission.finished) << "step " << step;
    }
    // Guards against a run in which two empty sets of particles agree all the way.
    EXPECT_GT(most, 100u);
    EXPECT_EQ(running.finished(), c.one_shot);
    // Works in both directions: a one-shot must have no particles left after 400 steps, and a
    // looping effect must still have some.
    EXPECT_EQ(running.particle_count() == 0, c.one_shot);
    running.restart();
    start_effect(editor.emitter, editor.random);
    EXPECT_FALSE(running.finished());
    for (int step = 1; step <= 20; ++step) {
      editor.step();
      running.step();
    }
    ASSERT_EQ(drawn_bits_of(running), drawn_bits_of(editor.emitter)) << "after the restart";
  }
}

TEST_F(RuntimeApiTest, TextureNamesAreTheFilesOwnAndParticlesIndexThem) {
  const auto named = brismere::effect::from_text(block("texture_file: \"fx\\spark.rgb\""));
  EXPECT_EQ(named.texture_names(), std::vector<std::string>{"fx\\spark.rgb"});
  // No image is opened: a texture nobody can load is still just a name.
  const auto unnamed = brismere::effect::from_text(block("emit_rate: 1"));
  EXPECT_EQ(unnamed.texture_names(), std::vector<std::string>{"particle_images\\particle8.rgb"});
  brismere::instance running(named);
  running.step();
  ASSERT_EQ(running.particle_count(), 2u);
  EXPECT_EQ(running.particle(0).texture, 0u);
  EXPECT_EQ(running.particle(1).texture, 0u);
  // Compares addresses, not contents: the instance refers to the names held by the effect it was
  // made from instead of keeping a copy.
  EXPECT_EQ(&running.source().texture_names(), &named.texture_names());
}

TEST_F(RuntimeApiTest, LoadErrorsNameTheFileAndTheFault) {
  struct error_case {
    const char* name;
    std::string path;
    std::vector<std::string> message_parts;
  };
  const std::string missing = (folder_ / "missing.spe").string();
  const std::string empty = write_file("empty.spe", "");
  const std::string foreign = write_file("picture.spe", random_bytes(7, 4096));
  const error_case cases[] = {
      {"missing file", missing, {"\"" + missing + "\"", "No such file or directory"}},
      {"folder", folder_.string(), {"\"" + folder_.string() + "\"", "cannot read"}},
      {"empty file", empty, {"\"" + empty + "\"", "no <standard_emitter> block"}},
      {"foreign file", foreign, {"\"" + foreign + "\"", "no <standard_emitter> block"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      brismere::effect::from_file(c.path);
      ADD_FAILURE() << "no error";
    } catch (const brismere::load_error& error) {
      // Looks for each part anywhere in the message, so the wording around it may change. Another
      // type of exception is not caught here and fails the test.
      for (const auto& part : c.message_parts) EXPECT_NE(std::strstr(error.what(), part.c_str()), nullptr) << error.what();
    }
  }
  EXPECT_THROW(
      {
        try {
          // The second argument is the name that the message quotes in place of a file path.
          brismere::effect::from_text("<color_map>\n<\\color_map>", "level 3 smoke");
        } catch (const brismere::load_error& error) {
          EXPECT_STREQ(error.what(),
                       "\"level 3 smoke\" holds no effect: there is no <standard_emitter> block");
          // Thrown again so that EXPECT_THROW sees it; swallowed here, it would count as no
          // exception.
          throw;
        }
      },
      brismere::load_error);
}

}  // namespace

}  // namespace brismere
