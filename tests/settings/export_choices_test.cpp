// The last export's choices as the settings file keeps them: each damaged
// value falls back on its own, and the output is named after the effect.
#include "settings/export_choices.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/fileconf.h>
#include <wx/sstream.h>

namespace brismere {

namespace {

wxFileConfig config_from(const std::string& text) {
  // The constructor reads the stream to its end, so the stream may go when the function returns.
  // The configuration has no file behind it, and nothing reaches the disk.
  wxStringInputStream stream(wxString::FromUTF8(text));
  // Returned as a temporary, it is built directly in the caller's variable; wxFileConfig cannot be
  // copied.
  return wxFileConfig(stream);
}

}  // namespace

TEST(ExportChoices, KeptChoicesComeBackAndDamagedOnesKeepWhatTheDialogHad) {
  frame_export_settings chosen;
  chosen.output = frame_output::sequence;
  chosen.path = "/tmp/fx/shots";
  chosen.frames = 12;
  chosen.every = 3;
  chosen.warmup = 40;
  chosen.width = 64;
  chosen.height = 48;
  chosen.zoom = {frame_zoom::kind::fit};
  chosen.background = {0x20, 0x30, 0x40, false};
  chosen.columns = 5;
  wxFileConfig kept = config_from("");
  keep_export_choices(kept, chosen);
  // The base is a default export, so the numbers checked below can only come from the
  // configuration: 12 frames, for instance, where the default is 32.
  const frame_export_settings read = with_kept_export_choices(kept, frame_export_settings{});
  EXPECT_EQ(read.output, frame_output::sequence);
  EXPECT_EQ(read.frames, 12);
  EXPECT_EQ(read.every, 3);
  EXPECT_EQ(read.warmup, 40);
  EXPECT_EQ(read.width, 64);
  EXPECT_EQ(read.height, 48);
  EXPECT_EQ(read.zoom.how, frame_zoom::kind::fit);
  EXPECT_FALSE(read.background.transparent);
  EXPECT_EQ(read.background.blue, 0x40);
  EXPECT_EQ(read.columns, 5);

  wxFileConfig damaged = config_from(
      "[Export]\nOutput=film\nFrames=0\nEvery=x\nWarmup=-2\nWidth=64\nZoom=3x2\n"
      "Transparent=2\nBackground=#12\nColumns=-1\n");
  // These are the settings the damaged values fall back on. Frames=0 keeps 32, Every=x keeps 2 and
  // Columns=-1 keeps 0, while a negative warmup leaves it unset.
  frame_export_settings first;
  first.width = 640;
  first.height = 433;
  const frame_export_settings kept_first = with_kept_export_choices(damaged, first);
  EXPECT_EQ(kept_first.output, frame_output::sheet);
  EXPECT_EQ(kept_first.frames, 32);
  EXPECT_EQ(kept_first.every, 2);
  EXPECT_FALSE(kept_first.warmup.has_value());
  // A width without its height is no size.
  EXPECT_EQ(kept_first.width, 640);
  EXPECT_EQ(kept_first.height, 433);
  EXPECT_EQ(kept_first.zoom.how, frame_zoom::kind::effect);
  EXPECT_TRUE(kept_first.background.transparent);
  EXPECT_EQ(kept_first.columns, 0);
}

TEST(ExportChoices, TheOutputIsNamedAfterTheEffectsFile) {
  // A sheet is one picture, so ".spe" gives way to ".png"; a sequence takes the bare name without
  // an extension. The space in the name stays.
  EXPECT_EQ(exported_name("/tmp/out", "/home/me/fx/camp fire.spe", frame_output::sheet),
            "/tmp/out/camp fire.png");
  EXPECT_EQ(exported_name("/tmp/out", "/home/me/fx/camp fire.spe", frame_output::sequence),
            "/tmp/out/camp fire");
  // An effect without a file has no name to lend, so "effect" stands in for it.
  EXPECT_EQ(exported_name("/tmp/out", "", frame_output::sheet), "/tmp/out/effect.png");
}

}  // namespace brismere
