/*
 * Checks the rules for a frame export's settings, the warnings about sheets and loops, and the
 * values worked out from the settings, such as warm-up steps and frame duration. Each test takes
 * its settings from sheet(), which sets only the path, and changes the fields it is about, so the
 * rest keep their defaults. An empty string from settings_fault or a warning function means there
 * is nothing to report. Faults are matched by a fragment of their text, but warnings are compared
 * whole because their numbers are part of what is tested.
 */
#include <cmath>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/default_emitter.h"
#include "frames/frame_export_settings.h"

namespace brismere {

namespace {

// The path ends in .png because the default output is a sheet, which is refused under another
// extension.
frame_export_settings sheet(const std::string& path = "out.png") {
  frame_export_settings s;
  s.path = path;
  return s;
}

}  // namespace

TEST(FrameExportSettings, TheDefaultsAreExportable) {
  EXPECT_EQ(settings_fault(sheet()), "");
  frame_export_settings sequence;
  sequence.output = frame_output::sequence;
  // The .png rule does not reach a sequence, so a bare name passes.
  sequence.path = "frames";
  EXPECT_EQ(settings_fault(sequence), "");
}

TEST(FrameExportSettings, EachFaultIsNamed) {
  struct fault_case {
    const char* label;
    // A lambda without captures converts to this plain function pointer, so a change can use only
    // the settings it is given.
    void (*change)(frame_export_settings&);
    const char* words;
  };
  const fault_case cases[] = {
      {"no file", [](frame_export_settings& s) { s.path.clear(); }, "file name"},
      {"not a PNG", [](frame_export_settings& s) { s.path = "out.bmp"; }, ".png"},
      {"no frames", [](frame_export_settings& s) { s.frames = 0; }, "number of frames"},
      {"too many frames", [](frame_export_settings& s) { s.frames = 10001; }, "number of frames"},
      {"no steps", [](frame_export_settings& s) { s.every = 0; }, "steps between"},
      {"negative warm-up", [](frame_export_settings& s) { s.warmup = -1; }, "warm-up"},
      {"zero width", [](frame_export_settings& s) { s.width = 0; }, "pixels a side"},
      {"huge height", [](frame_export_settings& s) { s.height = 8193; }, "pixels a side"},
      {"no zoom", [](frame_export_settings& s) { s.zoom = {frame_zoom::kind::width, 0}; },
       "the zoom is a view 0.01 to 100000 view units wide"},
      {"a zoom not a number",
       [](frame_export_settings& s) { s.zoom = {frame_zoom::kind::width, std::nan("")}; },
       "the zoom is a view"},
      {"sheet too wide",
       [](frame_export_settings& s) {
         // Each frame is within the 8192 limit, but five side by side in one row make 5 x 8192 =
         // 40960 pixels.
         s.width = 8192;
         s.frames = 5;
         s.columns = 5;
       },
       "the sheet would be 40960x256"},
      {"sheet too many pixels",
       [](frame_export_settings& s) {
         // A frame of 8192x8192 is allowed by itself; nine of them hold 603979776 pixels, so it is
         // the total that is refused.
         s.width = s.height = 8192;
         s.frames = 9;
       },
       "in all"},
      {"a GIF named otherwise",
       [](frame_export_settings& s) {
         s.output = frame_output::gif;
         // The background is made opaque so that the name, still "out.png", is the only fault left
         // to find.
         s.background = {0, 0, 0, false};
       },
       ".gif, not \"out.png\""},
      {"a transparent GIF",
       [](frame_export_settings& s) {
         s.output = frame_output::gif;
         // Only the name is put right here; the background keeps its default, which a GIF cannot
         // hold.
         s.path = "out.gif";
       },
       "no partial transparency"},
      {"a GIF of too many pixels",
       [](frame_export_settings& s) {
         s.output = frame_output::gif;
         // The upper-case extension is accepted, so the check gets as far as the size: five frames
         // of 8192x8192 are 335544320 pixels.
         s.path = "out.GIF";
         s.background = {0, 0, 0, false};
         s.width = s.height = 8192;
         s.frames = 5;
       },
       "in all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    frame_export_settings s = sheet();
    c.change(s);
    // An empty fault contains none of these fragments, so a case also fails when its bad setting
    // is accepted.
    EXPECT_NE(settings_fault(s).find(c.words), std::string::npos) << settings_fault(s);
  }
  // A sequence is not one picture: its size is not limited as a sheet's is.
  frame_export_settings big = sheet("frames");
  big.output = frame_output::sequence;
  // The 100 frames come to 6710886400 pixels, more than 32 bits can count, and still pass because
  // each is a picture of its own.
  big.width = big.height = 8192;
  big.frames = 100;
  EXPECT_EQ(settings_fault(big), "");
  frame_export_settings gif = sheet("fx.GIF");
  gif.output = frame_output::gif;
  gif.background = {0, 0, 0, false};
  EXPECT_EQ(settings_fault(gif), "");
}

// Browsers load no picture over 8192 pixels a side; a sheet that would be
// larger can still be made, with a warning that says what fits.
TEST(FrameExportSettings, SheetsTooLargeForBrowsersAreWarnedOfWithWhatFits) {
  struct warning_case {
    const char* label;
    // Zero columns leaves the number to the layout: 64 frames of 1024 pixels become 8 by 8,
    // exactly 8192 a side, which is still within the limit.
    int frames, width, height, columns;
    frame_output output;
    const char* warning;
  };
  const char* over = "web browsers load no picture over 8192 pixels a side: ";
  const warning_case cases[] = {
      {"the largest that fits", 64, 1024, 1024, 0, frame_output::sheet, ""},
      {"a sequence is no sheet", 64, 8192, 8192, 0, frame_output::sequence, ""},
      {"too wide", 40, 256, 64, 40, frame_output::sheet, "the sheet is 10240x64 pixels, and "},
      {"too tall", 100, 128, 128, 1, frame_output::sheet, "the sheet is 128x12800 pixels, and "},
      {"one column", 3, 5000, 2000, 3, frame_output::sheet, "the sheet is 15000x2000 pixels, and "},
      {"nothing fits", 1100, 256, 256, 0, frame_output::sheet,
       "the sheet is 8704x8448 pixels, and "},
  };
  // Runs parallel to cases, so a case added or moved there needs the same change here. The advised
  // count is the nearest to the one asked for that fits: 40 columns of 256 pixels drop to 8192 /
  // 256 = 32, while one column of 100 frames, 12800 tall, grows to two of 50 rows, 6400 tall. For
  // 1100 frames of 256 pixels nothing fits, since 32 by 32 gives only 1024 cells.
  const char* advice[] = {"", "", "32 columns make it 8192x128", "2 columns make it 256x6400",
                          "1 column makes it 5000x6000",
                          "no number of columns fits 1100 frames of this size; make the frames "
                          "smaller"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const warning_case& c = cases[i];
    SCOPED_TRACE(c.label);
    frame_export_settings s = sheet(c.output == frame_output::sheet ? "out.png" : "frames");
    s.output = c.output;
    s.frames = c.frames;
    s.width = c.width;
    s.height = c.height;
    s.columns = c.columns;
    // The settings must be exportable for the warning to mean anything; a failure here ends the
    // whole test, not just this case.
    ASSERT_EQ(settings_fault(s), "");
    // An empty warning stands for no text at all, so the shared middle part and the advice are
    // left out with it.
    const std::string expected =
        *c.warning ? std::string(c.warning) + over + advice[i] : std::string();
    EXPECT_EQ(sheet_size_warning(s), expected);
  }
}

TEST(FrameExportSettings, AutomaticWarmUpIsTheLongestLifespanAndTheAtlasSitsBesideTheSheet) {
  // The same effect is changed step by step below, so each expectation depends on the lines before
  // it.
  standard_emitter effect = make_default_emitter();
  frame_export_settings s = sheet();
  // No value means the warm-up is taken from the effect, which differs from an explicit 0.
  EXPECT_FALSE(s.warmup.has_value());
  EXPECT_EQ(warmup_steps(s, effect), 120);
  effect.lifespan_max = 300;
  EXPECT_EQ(warmup_steps(s, effect), 300);
  effect.lifespan_max.reset();
  // With the maximum cleared, the single lifespan counts, and a negative one is held at 0 steps.
  effect.lifespan = -5;
  EXPECT_EQ(warmup_steps(s, effect), 0);
  // A lifespan range: the longest, so that every particle has lived a life.
  effect.lifespan_max = 150;
  EXPECT_EQ(warmup_steps(s, effect), 150);
  // An explicit warm-up wins even when it is shorter than the longest lifespan, here 150.
  s.warmup = 7;
  EXPECT_EQ(warmup_steps(s, effect), 7);
  EXPECT_EQ(atlas_path_for("/tmp/fx/sheet.png"), "/tmp/fx/sheet.json");
  // The extension is recognised in either case and replaced by a lower-case one.
  EXPECT_EQ(atlas_path_for("sheet.PNG"), "sheet.json");
}

TEST(FrameExportSettings, ALoopShorterThanTheLongestLifespanIsWarnedOfWithWhatCoversIt) {
  struct span_case {
    bool loop;
    int frames, every, longest;
    const char* warning;
  };
  // The span is frames times steps, and only a span below the lifespan warns: 32 x 2 = 64 covers
  // 64. The advice keeps the steps and rounds the frames up, so 13 steps at 3 a frame need 5
  // frames, which span 15. Without looping there is no seam to warn of.
  const span_case cases[] = {
      {true, 32, 2, 64, ""},
      {false, 32, 2, 120, ""},
      {true, 32, 2, 120,
       "the loop spans 64 steps, less than the longest lifespan (120 steps), so particles "
       "show at two ages at once: 60 frames of 2 steps cover it"},
      {true, 10, 1, 11,
       "the loop spans 10 steps, less than the longest lifespan (11 steps), so particles show "
       "at two ages at once: 11 frames of 1 step cover it"},
      {true, 4, 3, 13, "the loop spans 12 steps, less than the longest lifespan (13 steps), "
                       "so particles show at two ages at once: 5 frames of 3 steps cover it"},
  };
  for (const span_case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frames) + " x " + std::to_string(c.every));
    frame_export_settings s = sheet();
    s.loop = c.loop;
    s.frames = c.frames;
    s.every = c.every;
    EXPECT_EQ(loop_span_warning(s, c.longest), c.warning);
  }
}

// 60 steps a second, to the nearest millisecond.
TEST(FrameExportSettings, AnAnimationsFrameLastsWhatItsStepsTake) {
  // One step is 16.67 ms and gives 17, where cutting off the fraction would give 16; two steps are
  // 33.33 ms and round down to 33.
  const std::pair<int, int> cases[] = {{1, 17}, {2, 33}, {3, 50}, {6, 100}, {60, 1000}};
  for (const auto& [every, milliseconds] : cases) {
    frame_export_settings s = sheet();
    s.every = every;
    EXPECT_EQ(frame_milliseconds(s), milliseconds) << every;
  }
}

}  // namespace brismere
