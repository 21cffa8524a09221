// Export jobs in the program's own context, as the editor runs them: their
// frames are the view's frames, they leave the view's random sequence alone,
// and a job that does not finish leaves nothing behind.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frames/frame_export_job.h"
#include "view/test_gl_canvas.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class FrameExportJob : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->document().emitter().texture_id, 0u);
    ASSERT_TRUE(canvas->MakeContextCurrent());
  }

  frame_export_settings sequence(int frames) const {
    frame_export_settings s;
    s.output = frame_output::sequence;
    s.path = folder.file("frames");
    s.frames = frames;
    return s;
  }

  static void run(frame_export_job& job) {
    while (!job.all_drawn()) job.draw_next_frame();
    job.save();
  }

  // The live effect paused, replayed from its start and stepped `steps`
  // times, as Playback > Pause, Restart and Step One Frame do.
  void step_afresh(int steps) {
    effect_document& document = canvas->document();
    if (!document.player().paused()) document.toggle_pause(frame_loop_now());
    document.restart(frame_loop_now());
    for (int step = 0; step < steps; ++step) document.step_once(frame_loop_now());
  }

  static bool same_particles(const std::vector<particle>& a, const std::vector<particle>& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const particle& p, const particle& q) {
             return std::memcmp(&p, &q, sizeof p) == 0;
           });
  }

  TestGLCanvas* canvas = nullptr;
  scratch_folder folder;
};

}  // namespace

// How far two pictures of one size are apart: the largest difference of a
// sample and the share of samples more than one level apart.
struct picture_distance {
  int worst = 0;
  double share_beyond_one = 0;
};

picture_distance distance(const pixel_image& a, const pixel_image& b) {
  picture_distance d;
  std::size_t beyond_one = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const int apart = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    d.worst = std::max(d.worst, apart);
    beyond_one += apart > 1;
  }
  d.share_beyond_one = double(beyond_one) / double(a.pixels.size());
  return d;
}

// The exported frame and the view are drawn by the same code; at the view's
// size, zoom and black background they must agree, within what the view's
// 8-bit window loses to rounding at every blend where the export, in
// floating point, loses nothing. Measured with the default effect in the
// 640x433 view: at this step 3 levels at most (zoom 8x6) and 4 (4x3), with
// 0.05 % of samples more than a level apart; over #203040 or white and at
// any later step never more than 5 levels and 0.5 %. (A haze of hundreds of
// faint layers puts the view tens of levels below the export; it is the
// view that is off.)
TEST_F(FrameExportJob, AFrameAtTheViewsSizeOverBlackIsTheViewsPictureAtTheSameStep) {
  for (const float zoom : {8.0f, 4.0f}) {
    SCOPED_TRACE(zoom);
    gui::set_up_live_emitter([zoom](standard_emitter& e) { e.zoom = zoom; });
    const wxSize size = canvas->GetClientSize();
    frame_export_settings s = sequence(1);
    s.path = folder.file("zoom" + std::to_string(int(zoom)));
    s.width = size.x;
    s.height = size.y;
    s.background = frame_background{};
    s.warmup = 37;
    s.every = 3;
    frame_export_job job(canvas->document().emitter(), s);
    run(job);

    // The view, started afresh and stepped as far by hand, between two of
    // its own frames.
    step_afresh(40);
    const gui::rgb_frame shown = gui::render_and_read_back(canvas);
    ASSERT_EQ(shown.width, size.x);
    ASSERT_EQ(shown.height, size.y);

    const pixel_image exported = imagemagick::decode(s.path + "/frame_0000.png", 4);
    ASSERT_EQ(exported.width, size.x);
    ASSERT_EQ(exported.height, size.y);
    pixel_image view(shown.width, shown.height, 3);
    view.pixels = shown.pixels;
    std::size_t lit = 0;
    for (std::uint8_t sample : view.pixels) lit += sample > 16;
    EXPECT_GT(lit, 500u) << "the frame shows hardly any particle";
    const picture_distance apart = distance(rgb_reference(exported), view);
    EXPECT_LE(apart.worst, 5);
    EXPECT_LT(apart.share_beyond_one, 0.005);
    for (std::size_t i = 3; i < exported.pixels.size(); i += 4) ASSERT_EQ(exported.pixels[i], 255);
  }
}

// A sheet of an additive effect over a transparent background holds the
// light the effect adds: a game that adds it over a colour, as its atlas
// says, sees the frame drawn over that colour within one level. The effect
// turns and grows its particles, so the light overlaps in many layers.
TEST_F(FrameExportJob, AnAdditiveTransparentFrameAddedOverAColourIsTheFrameDrawnOverIt) {
  standard_emitter effect = canvas->document().emitter();
  effect.blend = particle_blend::additive;
  effect.emit_rate = 6;
  effect.spin = 0.05f;
  effect.rotation_max = 3.0f;
  effect.aspect = 2.5f;
  const frame_background colour{48, 96, 160, false};
  const auto exported = [&](const std::string& name, const frame_background& background) {
    frame_export_settings s;
    s.path = folder.file(name);
    s.frames = 1;
    s.width = 160;
    s.height = 120;
    s.background = background;
    s.warmup = 90;
    frame_export_job job(effect, s);
    run(job);
    return imagemagick::decode(s.path, 4);
  };
  const pixel_image light = exported("light.png", frame_background::clear());
  const pixel_image over = exported("over.png", colour);
  EXPECT_NE(file_text(folder.file("light.json")).find(R"("blend":"add")"), std::string::npos);
  ASSERT_EQ(light.pixels.size(), over.pixels.size());
  const int beneath[3] = {colour.red, colour.green, colour.blue};
  int worst = 0;
  std::size_t lit = 0;
  for (std::size_t i = 0; i < light.pixels.size(); i += 4) {
    const std::uint8_t* s = &light.pixels[i];
    lit += s[3] > 64;
    for (int c = 0; c < 3; ++c) {
      const long added = std::min(255L, std::lround(beneath[c] + s[c] * s[3] / 255.0));
      worst = std::max(worst, int(std::abs(added - long(over.pixels[i + c]))));
    }
  }
  EXPECT_GT(lit, 200u) << "the frame shows hardly any light";
  EXPECT_LE(worst, 1);
}

// The live view and an export beside it each run the effect with a random
// sequence of its own: the export neither disturbs the view's run nor
// depends on where it stands.
TEST_F(FrameExportJob, LeavesTheViewsRunAloneAndRepeatsItselfExactly) {
  frame_export_settings s;
  s.path = folder.file("first.png");
  s.frames = 6;
  s.width = 64;
  s.height = 48;
  const std::vector<particle> undisturbed = [this] {
    step_afresh(25);
    return canvas->document().emitter().particles;
  }();

  step_afresh(20);
  // The copy carries live particles: the export starts without them.
  frame_export_job first(canvas->document().emitter(), s);
  run(first);
  for (int step = 0; step < 5; ++step) canvas->document().step_once(frame_loop_now());
  EXPECT_TRUE(same_particles(canvas->document().emitter().particles, undisturbed));

  s.path = folder.file("second.png");
  for (int step = 0; step < 70; ++step) canvas->document().step_once(frame_loop_now());
  frame_export_job second(canvas->document().emitter(), s);
  run(second);
  EXPECT_EQ(file_text(folder.file("first.png")), file_text(folder.file("second.png")));
  const std::string atlas = file_text(folder.file("second.json"));
  EXPECT_NE(atlas.find("\"image\":\"second.png\""), std::string::npos);
}

TEST_F(FrameExportJob, AJobDroppedBeforeItIsSavedLeavesNoFileNorTheFolderItMade) {
  {
    frame_export_job job(canvas->document().emitter(), sequence(5));
    for (int i = 0; i < 3; ++i) job.draw_next_frame();
    EXPECT_TRUE(fs::is_directory(folder.file("frames")));
  }
  frame_export_settings sheet;
  sheet.path = folder.file("sheet.png");
  {
    frame_export_job job(canvas->document().emitter(), sheet);
    job.draw_next_frame();
  }
  EXPECT_TRUE(folder.entries().empty());
}

// The third frame's name is taken by a folder: putting the files in place
// fails part way, and the frames already placed are taken back, while an
// older file of the same name comes back as it was.
TEST_F(FrameExportJob, AFailedSaveTakesBackWhatItPlacedAndKeepsOlderFiles) {
  const std::string frames = folder.file("frames");
  fs::create_directories(frames + "/frame_0002.png/inside");
  put_file(frames + "/frame_0000.png", "older");
  put_file(frames + "/frame_0007.png", "older beyond the new ones");
  frame_export_job job(canvas->document().emitter(), sequence(4));
  while (!job.all_drawn()) job.draw_next_frame();
  try {
    job.save();
    FAIL() << "the save did not fail";
  } catch (const std::runtime_error& fault) {
    EXPECT_NE(std::string(fault.what()).find("frame_0002.png"), std::string::npos) << fault.what();
  }
  EXPECT_EQ(names_in(frames),
            (std::vector<std::string>{"frame_0000.png", "frame_0002.png", "frame_0007.png"}));
  EXPECT_EQ(file_text(frames + "/frame_0000.png"), "older");
  EXPECT_EQ(file_text(frames + "/frame_0007.png"), "older beyond the new ones");
}

// A save stopped part way (the command line's export, on a signal) is
// taken back like a failed one; the same job cannot then be saved, and a new
// one leaves only its own frames, saying what it did.
TEST_F(FrameExportJob, AStoppedSaveLeavesTheFolderAsItWas) {
  const std::string frames = folder.file("frames");
  fs::create_directory(frames);
  put_file(frames + "/frame_0000.png", "older");
  put_file(frames + "/frame_0009.png", "older beyond the new ones");
  put_file(frames + "/notes.txt", "mine");
  const std::vector<std::string> before = names_in(frames);
  {
    frame_export_job job(canvas->document().emitter(), sequence(4));
    while (!job.all_drawn()) job.draw_next_frame();
    int asked = 0;
    EXPECT_FALSE(job.save([&] { return ++asked > 3; }));
    EXPECT_EQ(asked, 4);
  }
  EXPECT_EQ(names_in(frames), before);
  EXPECT_EQ(file_text(frames + "/frame_0000.png"), "older");

  frame_export_job job(canvas->document().emitter(), sequence(4));
  while (!job.all_drawn()) job.draw_next_frame();
  EXPECT_TRUE(job.save([] { return false; }));
  EXPECT_EQ(names_in(frames),
            (std::vector<std::string>{"frame_0000.png", "frame_0001.png", "frame_0002.png",
                                      "frame_0003.png", "notes.txt"}));
  EXPECT_EQ(job.written_summary(false),
            "Wrote 4 frames to frames and removed 1 older frame from it");
  EXPECT_EQ(job.written_summary(true),
            "Wrote 4 frames to " + frames + " and removed 1 older frame from it");
}

}  // namespace brismere

namespace brismere {

namespace {

// The rectangle of a frame's pixels that any particle covers (alpha above
// 0), in pixels, and whether the frame's outermost pixels are all clear.
struct covered_area {
  int width = 0;
  int height = 0;
  bool border_clear = true;
};

covered_area covered_in(const pixel_image& frame) {
  int left = frame.width, right = -1, bottom = frame.height, top = -1;
  covered_area area;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (frame.pixel(x, y)[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      bottom = std::min(bottom, y);
      top = std::max(top, y);
      if (x == 0 || y == 0 || x == frame.width - 1 || y == frame.height - 1)
        area.border_clear = false;
    }
  }
  if (right >= 0) {
    area.width = right - left + 1;
    area.height = top - bottom + 1;
  }
  return area;
}

}  // namespace

// At the zoom it is designed at the default flame is a small patch of a
// 256x256 frame; fitted to it, the frames show the flame across most of the
// cell, whole, with a clear edge around it. The default warm-up (a longest
// lifespan) leaves no first frame empty, as no warm-up did.
TEST_F(FrameExportJob, FittedToTheEffectTheDefaultFlameFillsItsFrames) {
  const standard_emitter& effect = canvas->document().emitter();
  const auto covered = [&](const std::string& name, frame_zoom zoom, std::optional<int> warmup) {
    frame_export_settings s = sequence(8);
    s.path = folder.file(name);
    s.every = 15;
    s.zoom = zoom;
    s.warmup = warmup;
    frame_export_job job(effect, s);
    run(job);
    std::vector<covered_area> areas;
    for (int i = 0; i < s.frames; ++i)
      areas.push_back(covered_in(imagemagick::decode(s.path + "/" + frame_name(i), 4)));
    return areas;
  };
  const std::vector<covered_area> unwarmed = covered("unwarmed", {}, 0);
  const std::vector<covered_area> designed = covered("designed", {}, std::nullopt);
  const std::vector<covered_area> fitted =
      covered("fitted", {frame_zoom::kind::fit}, std::nullopt);
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    SCOPED_TRACE(i);
    // The figures of the export's note.
    std::printf("frame %zu: %dx%d pixels without warm-up, %dx%d warmed up, %dx%d fitted\n", i,
                unwarmed[i].width, unwarmed[i].height, designed[i].width, designed[i].height,
                fitted[i].width, fitted[i].height);
    EXPECT_GT(designed[i].width * designed[i].height, 0) << "the warm-up left the frame empty";
    EXPECT_TRUE(fitted[i].border_clear);
    EXPECT_GE(std::max(fitted[i].width, fitted[i].height), 200);
    EXPECT_GE(fitted[i].width * fitted[i].height, 8 * designed[i].width * designed[i].height);
  }
}

}  // namespace brismere
