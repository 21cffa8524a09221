#include "document/effect_document.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/default_emitter.h"
#include "engine/path_keys.h"
#include "engine/path_simplification.h"

namespace brismere {

namespace {

using std::chrono::milliseconds;

const char spark[] = "particle_images\\spark.rgb";

// Textures as the view gives them: the default one and the spark.
std::optional<std::uint32_t> texture_of(const std::string& name) {
  if (name == default_texture_file) return 1;
  if (name == spark) return 2;
  return std::nullopt;
}

bool same_particles(const std::vector<particle>& a, const std::vector<particle>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(particle)) == 0);
}

// One thing a user does to the effect, and what the document holds after it.
struct document_case {
  const char* doing;
  std::function<void(effect_document&)> act;
  std::size_t particles;
  float zoom;
  bool paused;
  bool unsaved;
  std::string undo_name;
  std::uint32_t texture;
};

}  // namespace

// Built and driven as the editor drives it, without any display: the
// effect runs by its own clock, edits and zoom go through its session and
// undo, and playback pauses, steps and restarts; particles go on through
// edits and undo alike.
TEST(EffectDocument, EditsUndoZoomAndPlaybackDriveOneEffect) {
  const document_case cases[] = {
      {"is built", [](effect_document&) {}, 0, 8, false, false, "", 0},
      {"runs by its clock: 6 steps in 100 ms",
       [](effect_document& d) { EXPECT_EQ(d.advance(milliseconds(100)), 6); }, 12, 8, false, false,
       "", 0},
      {"binds its texture once it can be drawn",
       [](effect_document& d) { EXPECT_TRUE(d.session().bind_texture()); }, 12, 8, false, false, "",
       1},
      {"takes an edit",
       [](effect_document& d) {
         d.session().edit("Change Emit Rate", [](standard_emitter& e) { e.emit_rate = 4; });
       },
       12, 8, false, true, "Change Emit Rate", 1},
      {"runs the edit: 3 steps of 4",
       [](effect_document& d) { EXPECT_EQ(d.advance(milliseconds(150)), 3); }, 24, 8, false, true,
       "Change Emit Rate", 1},
      {"zooms",
       [](effect_document& d) {
         d.session().edit("Change Perspective Matrix", [](standard_emitter& e) { e.zoom = 4; });
       },
       24, 4, false, true, "Change Perspective Matrix", 1},
      {"changes its texture",
       [](effect_document& d) {
         d.session().edit("Change Bitmap", [](standard_emitter& e) { e.texture_file = spark; });
       },
       24, 4, false, true, "Change Bitmap", 2},
      {"undoes the texture", [](effect_document& d) { EXPECT_TRUE(d.session().undo()); }, 24, 4,
       false, true, "Change Perspective Matrix", 1},
      {"undoes the zoom", [](effect_document& d) { EXPECT_TRUE(d.session().undo()); }, 24, 8, false,
       true, "Change Emit Rate", 1},
      {"undoes the edit", [](effect_document& d) { EXPECT_TRUE(d.session().undo()); }, 24, 8, false,
       false, "", 1},
      {"pauses", [](effect_document& d) { d.toggle_pause(milliseconds(200)); }, 24, 8, true, false,
       "", 1},
      {"paused, runs nothing",
       [](effect_document& d) { EXPECT_EQ(d.advance(milliseconds(900)), 0); }, 24, 8, true, false,
       "", 1},
      {"steps once", [](effect_document& d) { d.step_once(milliseconds(950)); }, 26, 8, true, false,
       "", 1},
      {"restarts", [](effect_document& d) { d.restart(milliseconds(1000)); }, 0, 8, true, false, "",
       1},
      {"steps once from the start", [](effect_document& d) { d.step_once(milliseconds(1010)); }, 2,
       8, true, false, "", 1},
      {"resumes and runs: 6 steps in 100 ms",
       [](effect_document& d) {
         d.toggle_pause(milliseconds(1100));
         EXPECT_EQ(d.advance(milliseconds(1200)), 6);
       },
       14, 8, false, false, "", 1},
  };
  effect_document document(texture_of, milliseconds(0));
  for (const document_case& c : cases) {
    SCOPED_TRACE(c.doing);
    c.act(document);
    EXPECT_EQ(document.emitter().particles.size(), c.particles);
    EXPECT_EQ(document.emitter().zoom, c.zoom);
    EXPECT_EQ(document.player().paused(), c.paused);
    EXPECT_EQ(document.session().has_unsaved_changes(), c.unsaved);
    EXPECT_EQ(document.session().history().undo_name(), c.undo_name);
    EXPECT_EQ(document.emitter().texture_id, c.texture);
  }
}

// Each document draws from a random sequence of its own: a restart replays
// the frames of its start, and two documents run side by side show the
// same frames, whatever the other draws in between.
TEST(EffectDocument, RestartReplaysItsStartAndNoOtherRunDisturbsIt) {
  effect_document first(texture_of, milliseconds(0));
  effect_document second(texture_of, milliseconds(0));
  std::vector<std::vector<particle>> started;
  for (int frame = 1; frame <= 20; ++frame) {
    first.advance(milliseconds(50 * frame));
    started.push_back(first.emitter().particles);
  }
  first.advance(milliseconds(3000));

  first.restart(milliseconds(5000));
  for (int frame = 1; frame <= 20; ++frame) {
    second.advance(milliseconds(50 * frame));
    first.advance(milliseconds(5000 + 50 * frame));
    second.advance(milliseconds(50 * frame + 25));
    ASSERT_TRUE(same_particles(first.emitter().particles, started[frame - 1])) << "frame " << frame;
  }
}

// New Seed is an edit that undoes, and each seed plays its own variation
// from the effect's start; the old seed's frames come back with undo and a
// restart.
TEST(EffectDocument, NewSeedIsAnUndoableEditThatReplaysAnotherVariation) {
  effect_document document(texture_of, milliseconds(0));
  document.advance(milliseconds(500));
  const std::vector<particle> unseeded = document.emitter().particles;
  document.new_seed(milliseconds(500));
  ASSERT_TRUE(document.emitter().seed.has_value());
  const std::uint32_t first_seed = *document.emitter().seed;
  EXPECT_TRUE(document.emitter().particles.empty());
  EXPECT_EQ(document.session().history().undo_name(), "New Seed");
  EXPECT_TRUE(document.session().has_unsaved_changes());
  document.advance(milliseconds(1000));
  EXPECT_EQ(document.emitter().particles.size(), unseeded.size());
  EXPECT_FALSE(same_particles(document.emitter().particles, unseeded));

  document.new_seed(milliseconds(1000));
  EXPECT_NE(document.emitter().seed, first_seed);
  ASSERT_TRUE(document.session().undo());
  ASSERT_TRUE(document.session().undo());
  EXPECT_FALSE(document.emitter().seed.has_value());
  document.restart(milliseconds(2000));
  document.advance(milliseconds(2500));
  EXPECT_TRUE(same_particles(document.emitter().particles, unseeded));
}

// An import, as the import command makes it: one edit that brings the
// file's settings, drops the live particles and marks the file saved.
TEST(EffectDocument, AnImportIsOneEditAndNamesTheFile) {
  effect_document document(texture_of, milliseconds(0));
  document.advance(milliseconds(100));
  standard_emitter read = make_default_emitter();
  read.emit_rate = 9;
  read.texture_file = spark;
  document.session().edit("Import Particle Info", [&read](standard_emitter& live) {
    apply_settings(read, live);
    live.particles.clear();
  });
  document.session().mark_saved("/effects/fire.spe");
  EXPECT_EQ(document.file(), "/effects/fire.spe");
  EXPECT_FALSE(document.session().has_unsaved_changes());
  EXPECT_TRUE(document.emitter().particles.empty());
  EXPECT_EQ(document.emitter().texture_id, 2u);
  EXPECT_EQ(document.advance(milliseconds(200)), 6);
  EXPECT_EQ(document.emitter().particles.size(), 54u);

  EXPECT_TRUE(document.session().undo());
  EXPECT_EQ(document.emitter().emit_rate, 2);
  EXPECT_EQ(document.emitter().texture_id, 1u);
  EXPECT_TRUE(document.session().has_unsaved_changes());
}

}  // namespace brismere

namespace brismere {

// A recording restarts the effect, takes the held place once a step (its
// position until the emitter is held), and ends as one edit "Record Path"
// whose path replays from a fresh start exactly what the recording emitted.
TEST(EffectDocumentRecording, TakesTheHeldPlaceOnceAStepAndEndsAsOneEdit) {
  effect_document document(texture_of, milliseconds(0));
  document.session().edit("Move Emitter", [](standard_emitter& e) { e.position = {1, 1, 0}; });
  for (int i = 0; i < 5; ++i) document.step_once(milliseconds(10 * i));
  const std::size_t edits = document.session().history().undo_count();

  document.start_recording(milliseconds(100));
  EXPECT_TRUE(document.recording());
  EXPECT_TRUE(document.emitter().particles.empty());
  document.step_once(milliseconds(110));
  std::vector<particle> recorded_particles;
  for (int i = 1; i <= 4; ++i) {
    document.hold_emitter_at(1 + 0.25 * i, 1 - 0.5 * i);
    document.step_once(milliseconds(110 + 10 * i));
  }
  recorded_particles = document.emitter().particles;
  EXPECT_EQ(document.session().history().undo_count(), edits);
  document.finish_recording(milliseconds(200));

  EXPECT_FALSE(document.recording());
  EXPECT_EQ(document.session().history().undo_count(), edits + 1);
  EXPECT_EQ(document.session().history().undo_name(), "Record Path");
  const emitter_path expected{{0, 0}, {0.25f, -0.5f}, {0.5f, -1}, {0.75f, -1.5f}, {1, -2}};
  EXPECT_TRUE(same_path(document.emitter().path, expected));
  EXPECT_EQ(document.emitter().position.x, 1.0f);
  EXPECT_TRUE(document.emitter().particles.empty());

  for (int i = 0; i < 5; ++i) document.step_once(milliseconds(300 + 10 * i));
  EXPECT_TRUE(same_particles(document.emitter().particles, recorded_particles));

  document.clear_path();
  EXPECT_TRUE(document.emitter().path.empty());
  EXPECT_EQ(document.session().history().undo_name(), "Clear Path");
  ASSERT_TRUE(document.session().undo());
  EXPECT_TRUE(same_path(document.emitter().path, expected));
}

// Ten seconds round a circle, held a little unsteadily: the edit keeps a
// simplified path, within a pixel of every step's held place, whose file
// needs few places.
TEST(EffectDocumentRecording, ARecordedCircleIsSimplifiedWithinAPixel) {
  effect_document document(texture_of, milliseconds(0));
  document.start_recording(milliseconds(0));
  for (int step = 0; step < 600; ++step) {
    const double angle = 2 * M_PI * step / 600.0;
    const double radius = 2 + 0.004 * std::sin(step * 1.3);
    document.hold_emitter_at(radius * std::cos(angle) - 2, radius * std::sin(angle));
    document.step_once(milliseconds(10 + step));
  }
  const emitter_path raw = document.recorded_path();
  ASSERT_EQ(raw.size(), 600u);
  document.finish_recording(milliseconds(1000));
  const emitter_path& path = document.emitter().path;
  ASSERT_EQ(path.size(), raw.size());
  for (std::size_t step = 0; step < raw.size(); ++step) {
    EXPECT_LE(std::hypot(double(path[step].x) - raw[step].x, double(path[step].y) - raw[step].y),
              pixel_at_default_zoom)
        << step;
  }
  EXPECT_FALSE(same_path(path, raw));
  EXPECT_LT(keys_of_path(path).size(), 60u);
}

TEST(EffectDocumentRecording, AHeldPlaceOutsideARecordingChangesNothing) {
  effect_document document(texture_of, milliseconds(0));
  document.hold_emitter_at(2, 2);
  EXPECT_FALSE(document.emitter().held_place);
  document.finish_recording(milliseconds(10));
  EXPECT_EQ(document.session().history().undo_count(), 0u);
}

}  // namespace brismere
