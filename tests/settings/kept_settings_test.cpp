/*
 * Checks how the application's settings pass through a configuration held in memory: defaults from
 * an empty one, a full write and read, and fallback from damaged text. The damage cases start from
 * one good text, change a single entry and state the difference they expect. Settings are compared
 * field by field through one shared helper, which decides what these tests can notice.
 */
#include "settings/kept_settings.h"

#include <gtest/gtest.h>

#include <string>

#include <wx/fileconf.h>
#include <wx/sstream.h>

namespace brismere {

namespace {

// A configuration read from `text`, as the settings file would give it.
wxFileConfig config_from(const std::string& text) {
  wxStringInputStream stream(wxString::FromUTF8(text));
  return wxFileConfig(stream);
}

// A field added to the settings must be added here too, or the tests that compare through this
// helper will not see it go wrong. The background's fourth component is not compared.
void expect_same(const kept_settings& actual, const kept_settings& expected) {
  EXPECT_EQ(actual.speed, expected.speed);
  EXPECT_EQ(actual.background.r, expected.background.r);
  EXPECT_EQ(actual.background.g, expected.background.g);
  EXPECT_EQ(actual.background.b, expected.background.b);
  EXPECT_EQ(actual.status_bar_shown, expected.status_bar_shown);
  EXPECT_EQ(actual.inspector_shown, expected.inspector_shown);
  EXPECT_EQ(actual.inspector_width, expected.inspector_width);
  EXPECT_EQ(actual.handles_shown, expected.handles_shown);
  EXPECT_EQ(actual.window, expected.window);
}

TEST(KeptSettings, AnEmptyConfigurationGivesTheFirstRunsDefaults) {
  wxFileConfig empty = config_from("");
  const kept_settings read = read_kept_settings(empty);
  expect_same(read, kept_settings{});
  // The comparison above would still pass if a default in the struct changed; these literal values
  // pin the defaults themselves.
  EXPECT_EQ(read.speed, 60);
  EXPECT_EQ(read.background.r + read.background.g + read.background.b, 0);
  EXPECT_TRUE(read.status_bar_shown);
  EXPECT_TRUE(read.inspector_shown);
  EXPECT_TRUE(read.handles_shown);
  EXPECT_FALSE(read.window);
}

TEST(KeptSettings, WhatIsWrittenIsReadBack) {
  kept_settings kept;
  kept.speed = 15;
  kept.background = {12, 200, 255, 255};
  kept.status_bar_shown = false;
  kept.inspector_shown = false;
  kept.inspector_width = 410;
  kept.handles_shown = false;
  // A negative position is valid, as the window may lie partly off the screen's left edge.
  kept.window = window_placement{-20, 300, 800, 650};
  wxFileConfig config = config_from("");
  write_kept_settings(config, kept);
  expect_same(read_kept_settings(config), kept);
  // Back to the rows' own width: the width once chosen is forgotten.
  kept.inspector_width.reset();
  // Written into the same configuration, which still holds the width of 410. The write has to
  // remove that entry, or the next read would bring 410 back.
  write_kept_settings(config, kept);
  expect_same(read_kept_settings(config), kept);
}

// Each damaged value takes its default alone; the good ones are kept.
TEST(KeptSettings, EachDamagedValueFallsBackOnItsOwn) {
  const std::string good =
      "[Playback]\nSpeed=240\n[View]\nBackground=#102030\nStatusBar=0\nInspector=0\nInspectorWidth=400\nHandles=0\n"
      "[Window]\nX=10\nY=20\nWidth=700\nHeight=500\n";
  // The first text is replaced by the second in the good file, and the function then makes the
  // same change to the expected settings.
  struct damage_case {
    std::string name;
    std::string from, to;
    void (*expect)(kept_settings&);
  };
  // The window's four numbers stand or fall together: one bad or missing number drops the whole
  // placement. The overflowing height is 2^32 + 100, which would pass as 100 if it were cut to 32
  // bits.
  const damage_case cases[] = {
      {"speed not offered", "Speed=240", "Speed=100", [](kept_settings& s) { s.speed = 60; }},
      {"speed not a number", "Speed=240", "Speed=fast", [](kept_settings& s) { s.speed = 60; }},
      {"speed as a decimal", "Speed=240", "Speed=240.0", [](kept_settings& s) { s.speed = 60; }},
      {"colour by name", "Background=#102030", "Background=red",
       [](kept_settings& s) { s.background = {0, 0, 0, 255}; }},
      {"status bar neither 0 nor 1", "StatusBar=0", "StatusBar=2",
       [](kept_settings& s) { s.status_bar_shown = true; }},
      {"status bar as a word", "StatusBar=0", "StatusBar=no",
       [](kept_settings& s) { s.status_bar_shown = true; }},
      {"inspector neither 0 nor 1", "Inspector=0", "Inspector=yes",
       [](kept_settings& s) { s.inspector_shown = true; }},
      {"inspector too narrow", "InspectorWidth=400", "InspectorWidth=-5",
       [](kept_settings& s) { s.inspector_width = kept_settings{}.inspector_width; }},
      {"handles neither 0 nor 1", "Handles=0", "Handles=-1",
       [](kept_settings& s) { s.handles_shown = true; }},
      {"window too narrow", "Width=700", "Width=3", [](kept_settings& s) { s.window.reset(); }},
      {"window far off", "X=10", "X=-99999999", [](kept_settings& s) { s.window.reset(); }},
      {"window height missing", "Height=500", "", [](kept_settings& s) { s.window.reset(); }},
      {"window size overflowing", "Height=500", "Height=4294967396",
       [](kept_settings& s) { s.window.reset(); }},
  };
  wxFileConfig intact = config_from(good);
  const kept_settings all_good = read_kept_settings(intact);
  // The good values checked here as literals differ from the defaults, so a fallback in the cases
  // below cannot go unnoticed.
  EXPECT_EQ(all_good.speed, 240);
  EXPECT_EQ(all_good.background.g, 0x20);
  EXPECT_FALSE(all_good.status_bar_shown);
  EXPECT_FALSE(all_good.inspector_shown);
  EXPECT_EQ(all_good.inspector_width, 400);
  EXPECT_FALSE(all_good.handles_shown);
  // The extra parentheses keep the macro from splitting its argument at the commas in the braces.
  EXPECT_EQ(all_good.window, (window_placement{10, 20, 700, 500}));
  for (const damage_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = good;
    // The text to replace must occur in the good file: otherwise find gives npos and replace
    // throws. Only the first occurrence changes, so it should also be unique.
    text.replace(text.find(c.from), c.from.size(), c.to);
    wxFileConfig damaged = config_from(text);
    kept_settings expected = all_good;
    c.expect(expected);
    expect_same(read_kept_settings(damaged), expected);
  }
}

}  // namespace

}  // namespace brismere
