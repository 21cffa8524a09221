/*
 * Checks how a list of command-line arguments becomes a render request, and how a wrong list is
 * refused. The tests hand their arguments to one helper, which passes them on as a count and a
 * pointer, and compare the returned effect name and settings with expected values. They go from
 * bare defaults, through options that shift other defaults, to a table of refused lines. A refusal
 * arrives as an exception whose text is searched for telling words. The tests share no state, so
 * they can run in any order.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless/render_request.h"

namespace brismere {

namespace {

// The list starts with the first real argument, with no program name in front as main's argv would
// have. An empty list is passed on as a count of 0.
render_request parse(std::vector<const char*> arguments) {
  return parse_render_arguments(int(arguments.size()), arguments.data());
}

}  // namespace

TEST(RenderRequest, OnlyTheEffectAndTheSheetGiveTheDefaults) {
  const render_request r = parse({"fx.spe", "--sheet", "out.png"});
  EXPECT_EQ(r.effect, "fx.spe");
  const frame_export_settings& s = r.settings;
  EXPECT_EQ(s.output, frame_output::sheet);
  EXPECT_EQ(s.path, "out.png");
  EXPECT_EQ(s.frames, 32);
  EXPECT_EQ(s.every, 2);
  // The effect's longest lifespan, so that the first frames are not empty.
  EXPECT_FALSE(s.warmup.has_value());
  EXPECT_EQ(s.width, 256);
  EXPECT_EQ(s.height, 256);
  EXPECT_EQ(s.zoom.how, frame_zoom::kind::effect);
  EXPECT_TRUE(s.background.transparent);
  // The usage cases below refuse an explicit --columns 0, so a 0 here can only mean that the
  // option was not given.
  EXPECT_EQ(s.columns, 0);
  EXPECT_FALSE(s.loop);
}

// What plays over and over starts from the steady state, and a GIF, which
// has no partial transparency, is drawn over black, unless asked otherwise.
TEST(RenderRequest, AGifOrALoopStartsFromTheSteadyStateAndAGifOverBlack) {
  struct repeat_case {
    std::vector<const char*> arguments;
    frame_output output;
    bool loop;
    // An empty value means that no number was fixed, which differs from an explicit 0: the third
    // case asks for 0 and must get 0 back, not an empty value.
    std::optional<int> warmup;
    bool transparent;
    // One channel is enough to tell the colours apart here: black gives 0 and #ff0000 gives 255.
    std::uint8_t red;
  };
  const repeat_case cases[] = {
      {{"fx.spe", "--gif", "a.gif"}, frame_output::gif, false, std::nullopt, false, 0},
      {{"fx.spe", "--loop", "--sheet", "a.png"}, frame_output::sheet, true, std::nullopt, true, 0},
      {{"fx.spe", "--gif", "a.gif", "--loop", "--warmup", "0", "--background", "#ff0000"},
       frame_output::gif, true, 0, false, 255},
      {{"--loop", "fx.spe", "--sequence", "d", "--warmup", "9"}, frame_output::sequence, true, 9,
       true, 0},
  };
  for (const repeat_case& c : cases) {
    const frame_export_settings s = parse(c.arguments).settings;
    EXPECT_EQ(s.output, c.output);
    EXPECT_EQ(s.loop, c.loop);
    EXPECT_EQ(s.warmup, c.warmup);
    EXPECT_EQ(s.background.transparent, c.transparent);
    EXPECT_EQ(s.background.red, c.red);
  }
}

TEST(RenderRequest, EveryOptionInAnyOrder) {
  // The effect comes last here and options stand on both sides of the output, so nothing may
  // depend on position. The folder name holds a space and has to stay one argument.
  const render_request r =
      parse({"--frames", "9", "--sequence", "out dir", "--every", "5", "--warmup", "auto",
             "--size", "640x480", "--zoom", "4x3", "--background", "#1a2B3c", "--columns", "4",
             "effects/fx.spe"});
  const frame_export_settings& s = r.settings;
  EXPECT_EQ(r.effect, "effects/fx.spe");
  EXPECT_EQ(s.output, frame_output::sequence);
  EXPECT_EQ(s.path, "out dir");
  EXPECT_EQ(s.frames, 9);
  EXPECT_EQ(s.every, 5);
  // Writing "auto" gives the same empty value as leaving --warmup out.
  EXPECT_FALSE(s.warmup.has_value());
  EXPECT_EQ(s.width, 640);
  EXPECT_EQ(s.height, 480);
  EXPECT_EQ(s.zoom.how, frame_zoom::kind::width);
  // Of a preset such as 4x3 only the width is kept, so it compares equal to a plain width of 4.
  EXPECT_EQ(s.zoom.width, 4);
  EXPECT_FALSE(s.background.transparent);
  // The digits are read in pairs and in either case: 1a, 2B and 3c give red, green and blue.
  EXPECT_EQ(s.background.red, 0x1a);
  EXPECT_EQ(s.background.green, 0x2b);
  EXPECT_EQ(s.background.blue, 0x3c);
  EXPECT_EQ(s.columns, 4);
  // Comparing an optional with a number also fails when the optional is empty, so this checks that
  // a value is present too.
  EXPECT_EQ(parse({"fx.spe", "--sheet", "a.png", "--warmup", "120"}).settings.warmup, 120);
}

TEST(RenderRequest, TheZoomIsAPresetAWidthOrTheFitToTheEffect) {
  struct zoom_case {
    const char* text;
    frame_zoom::kind how;
    double width;
  };
  const zoom_case cases[] = {
      {"8x6", frame_zoom::kind::width, 8},   {"4x3", frame_zoom::kind::width, 4},
      {"fit", frame_zoom::kind::fit, 8},     {"2.5", frame_zoom::kind::width, 2.5},
      {"12", frame_zoom::kind::width, 12},   {"0.01", frame_zoom::kind::width, 0.01},
  };
  for (const zoom_case& c : cases) {
    SCOPED_TRACE(c.text);
    const frame_zoom zoom = parse({"fx.spe", "--sheet", "a.png", "--zoom", c.text}).settings.zoom;
    EXPECT_EQ(zoom.how, c.how);
    // The width listed for "fit" is not compared, as it is no part of what that kind promises. The
    // others are compared exactly, so "0.01" must parse to the same double as the literal.
    if (c.how == frame_zoom::kind::width) {
      EXPECT_EQ(zoom.width, c.width);
    }
  }
}

TEST(RenderRequest, UsageErrorsSayWhatIsWrong) {
  struct usage_case {
    std::vector<const char*> arguments;
    // A fragment the message must contain; the rest of the wording can change without breaking the
    // test.
    const char* words;
  };
  // Near neighbours pin down which check answers. 99999999999 does not fit a 32-bit int and fails
  // as a number, while 0 parses and fails the range. 0x10 is a width of 0 and a height of 10, not
  // hexadecimal. 8000x8000 with 64 frames makes a sheet of at least 4,096,000,000 pixels, so the
  // total is refused.
  const usage_case cases[] = {
      {{}, "no effect file"},
      {{"fx.spe"}, "--sheet OUT.png, --sequence DIR or --gif OUT.gif"},
      {{"--sheet", "a.png"}, "no effect file"},
      {{"fx.spe", "other.spe", "--sheet", "a.png"}, "one effect file"},
      {{"fx.spe", "--sheet", "a.png", "--sequence", "d"}, "exclude each other"},
      {{"fx.spe", "--sheet", "a.png", "--sheet", "b.png"}, "given twice"},
      {{"fx.spe", "--sheet", "a.bmp"}, ".png"},
      {{"fx.spe", "--sheet"}, "--sheet needs a value"},
      {{"fx.spe", "--sheet", "a.png", "--fast"}, "unknown option \"--fast\""},
      {{"fx.spe", "--sheet", "a.png", "-f", "3"}, "unknown option \"-f\""},
      {{"fx.spe", "--sheet", "a.png", "--frames", "-3"}, "whole number"},
      {{"fx.spe", "--sheet", "a.png", "--frames", "3.5"}, "whole number"},
      {{"fx.spe", "--sheet", "a.png", "--frames", "0"}, "number of frames"},
      {{"fx.spe", "--sheet", "a.png", "--frames", "99999999999"}, "whole number"},
      {{"fx.spe", "--sheet", "a.png", "--every", "0"}, "steps between"},
      {{"fx.spe", "--sheet", "a.png", "--warmup", "soon"}, "whole number"},
      {{"fx.spe", "--sheet", "a.png", "--size", "256"}, "WIDTHxHEIGHT"},
      {{"fx.spe", "--sheet", "a.png", "--size", "0x10"}, "pixels a side"},
      {{"fx.spe", "--sheet", "a.png", "--size", "10x"}, "whole number"},
      {{"fx.spe", "--sheet", "a.png", "--size", "9000x10"}, "pixels a side"},
      {{"fx.spe", "--sheet", "a.png", "--size", "8000x8000", "--frames", "64"}, "the sheet would be"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "2x1"}, "8x6, 4x3, fit or a width"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "2,5"}, "8x6, 4x3, fit or a width"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "-3"}, "8x6, 4x3, fit or a width"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "nan"}, "8x6, 4x3, fit or a width"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "0"}, "0.01 to 100000 view units wide"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "1e9"}, "8x6, 4x3, fit or a width"},
      {{"fx.spe", "--sheet", "a.png", "--zoom", "200000"}, "0.01 to 100000 view units wide"},
      {{"fx.spe", "--sheet", "a.png", "--background", "black"}, "#RRGGBB"},
      {{"fx.spe", "--sheet", "a.png", "--background", "#12345g"}, "#RRGGBB"},
      {{"fx.spe", "--sheet", "a.png", "--columns", "0"}, "at least 1"},
      {{"fx.spe", "--gif", "a.png"}, "ends in .gif"},
      {{"fx.spe", "--gif", "a.gif", "--sheet", "a.png"}, "exclude each other"},
      {{"fx.spe", "--gif", "a.gif", "--background", "transparent"}, "no partial transparency"},
      {{"fx.spe", "--gif", "a.gif", "--size", "8192x8192", "--frames", "5"}, "in all"},
      {{"fx.spe", "--gif", "a.gif", "--loop", "--loop"}, "--loop is given twice"},
      {{"fx.spe", "--gif"}, "--gif needs a value"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const char* argument : c.arguments) line += std::string(argument) + " ";
    SCOPED_TRACE(line);
    try {
      parse(c.arguments);
      // This records the failure without throwing, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const render_usage_error& fault) {
      EXPECT_NE(std::string(fault.what()).find(c.words), std::string::npos) << fault.what();
    }
  }
}

}  // namespace brismere
