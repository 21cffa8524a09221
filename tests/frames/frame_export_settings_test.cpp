#include <cmath>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/default_emitter.h"
#include "frames/frame_export_settings.h"

namespace brismere {

namespace {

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
  sequence.path = "frames";
  EXPECT_EQ(settings_fault(sequence), "");
}

TEST(FrameExportSettings, EachFaultIsNamed) {
  struct fault_case {
    const char* label;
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
         s.width = 8192;
         s.frames = 5;
         s.columns = 5;
       },
       "the sheet would be 40960x256"},
      {"sheet too many pixels",
       [](frame_export_settings& s) {
         s.width = s.height = 8192;
         s.frames = 9;
       },
       "in all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    frame_export_settings s = sheet();
    c.change(s);
    EXPECT_NE(settings_fault(s).find(c.words), std::string::npos) << settings_fault(s);
  }
  // A sequence is not one picture: its size is not limited as a sheet's is.
  frame_export_settings big = sheet("frames");
  big.output = frame_output::sequence;
  big.width = big.height = 8192;
  big.frames = 100;
  EXPECT_EQ(settings_fault(big), "");
}

// Browsers load no picture over 8192 pixels a side; a sheet that would be
// larger can still be made, with a warning that says what fits.
TEST(FrameExportSettings, SheetsTooLargeForBrowsersAreWarnedOfWithWhatFits) {
  struct warning_case {
    const char* label;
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
    ASSERT_EQ(settings_fault(s), "");
    const std::string expected =
        *c.warning ? std::string(c.warning) + over + advice[i] : std::string();
    EXPECT_EQ(sheet_size_warning(s), expected);
  }
}

TEST(FrameExportSettings, AutomaticWarmUpIsTheLongestLifespanAndTheAtlasSitsBesideTheSheet) {
  standard_emitter effect = make_default_emitter();
  frame_export_settings s = sheet();
  EXPECT_FALSE(s.warmup.has_value());
  EXPECT_EQ(warmup_steps(s, effect), 120);
  effect.lifespan_max = 300;
  EXPECT_EQ(warmup_steps(s, effect), 300);
  effect.lifespan_max.reset();
  effect.lifespan = -5;
  EXPECT_EQ(warmup_steps(s, effect), 0);
  s.warmup = 7;
  EXPECT_EQ(warmup_steps(s, effect), 7);
  EXPECT_EQ(atlas_path_for("/tmp/fx/sheet.png"), "/tmp/fx/sheet.json");
  EXPECT_EQ(atlas_path_for("sheet.PNG"), "sheet.json");
}

}  // namespace brismere
