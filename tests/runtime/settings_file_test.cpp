// Every setting of the table through the file: written only when it is not
// at its default, read back as written, and a value its setting cannot take
// ignored and reported; the emitter's path as its block.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/path_simplification.h"
#include "engine/setting_table.h"
#include "runtime/emitter_reader.h"
#include "runtime/emitter_writer.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

std::string written(const emitter_settings& settings) {
  std::ostringstream out;
  write_standard_emitter(out, settings);
  return out.str();
}

standard_emitter read_back(const std::string& text, std::vector<std::string>* ignored = nullptr) {
  text_cursor cursor = text.cbegin();
  return parse_standard_emitter(cursor, text.cend(), ignored);
}

// What a file keeps of the settings: with a per-second rate, emit_rate is
// written as the nearest whole rate a step, for readers that know only it.
emitter_settings as_written(emitter_settings settings) {
  if (settings.rate) settings.emit_rate = int(std::round(*settings.rate / 60.0));
  return settings;
}

// A value of the row's kind that six digits hold exactly and that is not
// its default, nor the value of the row it follows.
double exact_other_value(const setting_row& row) {
  if (row.follows) return row.kind == setting_kind::whole ? 9 : 0.875;
  switch (row.kind) {
    case setting_kind::flag:
      return row.default_value == 1.0 ? 0 : 1;
    case setting_kind::choice:
      return double(row.choices.size() - 1);
    case setting_kind::whole:
      return row.lowest >= 0 ? 3 : -7;
    default:
      return row.highest >= 1 ? 0.625 : row.highest / 2;
  }
}

// The default effect as its file holds it: six digits of pi for dir.
emitter_settings default_as_read() { return read_back(default_emitter_file); }

std::string entry_of(const setting_row& row) { return "\n" + std::string(row.key) + ": "; }

TEST(SettingsFile, EveryNumericSettingIsWrittenOnlyWhenChangedAndReadsBackAsWritten) {
  for (const setting_row& row : setting_table()) {
    if (!row.get) continue;
    SCOPED_TRACE(row.key);
    emitter_settings changed = default_as_read();
    row.set(changed, exact_other_value(row));
    const std::string text = written(changed);
    EXPECT_NE(text.find(entry_of(row)), std::string::npos);
    EXPECT_TRUE(same_settings(read_back(text), as_written(changed))) << text;
    if (!row.always_written) {
      EXPECT_EQ(std::string(default_emitter_file).find(entry_of(row)), std::string::npos);
    }
  }
}

TEST(SettingsFile, AllSettingsChangedAtOnceAndASizeMapReadBack) {
  emitter_settings changed = default_as_read();
  for (const setting_row& row : setting_table()) {
    if (row.get) row.set(changed, exact_other_value(row));
  }
  changed.size_fun = size_curve({{0, 0.5f}, {0.25f, 2}, {1, 0}});
  changed.texture_file = "particle_images\\spark.rgb";
  const std::string text = written(changed);
  EXPECT_NE(text.find("<size_map>\n0 :: 0.5\n0.25 :: 2\n1 :: 0\n<\\size_map>\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("shape: \"ellipse\"\n"), std::string::npos) << text;
  EXPECT_TRUE(same_settings(read_back(text), as_written(changed))) << text;
}

TEST(SettingsFile, TheDefaultEffectStillWritesTheFileOf258Bytes) {
  const std::string text = written(emitter_settings());
  EXPECT_EQ(text, default_emitter_file);
  EXPECT_EQ(text.size(), 258u);
  // A range whose second end equals its first is no range.
  emitter_settings same_ends;
  same_ends.speed_max = same_ends.speed;
  same_ends.lifespan_max = same_ends.lifespan;
  EXPECT_EQ(written(same_ends), default_emitter_file);
}

// A file keeps the zoom its effect was designed at; files from before the
// zoom was kept open at "8x6", as they always did.
TEST(SettingsFile, TheZoomIsKeptAndAFileWithoutOneOpensAtEightBySix) {
  EXPECT_EQ(std::string(default_emitter_file).find("zoom"), std::string::npos);
  EXPECT_EQ(default_as_read().zoom, 8.0f);
  emitter_settings zoomed;
  zoomed.zoom = 2.5f;
  const std::string text = written(zoomed);
  EXPECT_NE(text.find("\nzoom: 2.5\n"), std::string::npos) << text;
  EXPECT_EQ(read_back(text).zoom, 2.5f);
}

TEST(SettingsFile, APerSecondRateIsWrittenWithTheNearestWholeEmitRateForOlderReaders) {
  emitter_settings settings;
  settings.rate = 150;
  const std::string text = written(settings);
  EXPECT_NE(text.find("emit_rate: 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("rate: 150\n"), std::string::npos) << text;
  settings.rate = 0.5f;
  EXPECT_NE(written(settings).find("emit_rate: 0\n"), std::string::npos);
}

TEST(SettingsFile, ANumberItsSettingCannotTakeKeepsTheDefaultAndIsReported) {
  struct unfit_case {
    const char* entry;
    const char* reported;
  };
  const unfit_case cases[] = {
      {"lifespan: 99999999999", "lifespan: 99999999999"},
      {"speed: 1e39", "speed: 1e39"},
      {"shape_fill: 1.5", "shape_fill: 1.5"},
      {"loop: 7", "loop: 7"},
      {"shape: \"hexagon\"", "shape: \"hexagon\""},
      {"frames_x: 0", "frames_x: 0"},
      {"burst_count: -4", "burst_count: -4"},
      {"seed: 4294967296", "seed: 4294967296"},
      {"zoom: 0", "zoom: 0"},
  };
  const emitter_settings defaults = default_as_read();
  for (const unfit_case& c : cases) {
    SCOPED_TRACE(c.entry);
    std::vector<std::string> ignored;
    std::string text = default_emitter_file;
    text.insert(text.find("texture_file:"), std::string(c.entry) + "\n");
    const standard_emitter read = read_back(text, &ignored);
    EXPECT_TRUE(same_settings(read, defaults));
    EXPECT_EQ(ignored, std::vector<std::string>{c.reported});
  }
  // Values a file of any age may hold stay allowed: nothing shows then.
  std::vector<std::string> ignored;
  const standard_emitter odd = read_back(
      "<standard_emitter>\nlifespan: -5\nemit_rate: -3\nburst_count: 1000000000\n<\\standard_emitter>\n",
      &ignored);
  EXPECT_TRUE(ignored.empty());
  EXPECT_EQ(odd.lifespan, -5);
  EXPECT_EQ(odd.emit_rate, -3);
  EXPECT_EQ(odd.burst_count, 1000000000);
}

TEST(SettingsFile, ASizeMapNeverLendsItsNumbersToTheColourMap) {
  // The size map after the colour map, as written, and before it, as a
  // hand might put it; and a colour key whose block is missing.
  const std::string size_map = "size_fun:\n<size_map>\n0 :: 9\n0.5 :: 8 7 6 5 4 3 2 1\n<\\size_map>\n";
  const std::string colours = "color_fun:\n<color_map>\n0 :: ( 1 , 2 , 3 , 4 )\n<\\color_map>\n";
  struct order_case {
    const char* name;
    std::string body;
    std::vector<color_point> points;
  };
  const std::vector<color_point> one_point{{0, {1, 2, 3, 4}}};
  const order_case cases[] = {
      {"after", colours + size_map, one_point},
      {"before", size_map + colours, one_point},
      {"without colour block", "color_fun:\n" + size_map, emitter_settings().color_fun.points()},
  };
  for (const order_case& c : cases) {
    SCOPED_TRACE(c.name);
    const standard_emitter read = read_back("<standard_emitter>\n" + c.body + "<\\standard_emitter>\n");
    EXPECT_TRUE(same_points(read.color_fun.points(), c.points));
    ASSERT_TRUE(read.size_fun.has_value());
    EXPECT_EQ(read.size_fun->points().size(), 5u);
  }
}

// Places that six significant digits hold exactly, as floats.
emitter_settings with_path() {
  emitter_settings settings = default_as_read();
  settings.path = {{0, 0}, {0.5f, -0.25f}, {1.25f, -1}, {-3.75f, 2.5f}};
  settings.size_fun = size_curve({{0, 0.5f}, {1, 2}});
  return settings;
}

std::string path_block_of(std::size_t places) {
  std::string text = "path_fun:\n\n<path>\n";
  for (std::size_t i = 0; i < places; ++i) text += "0.5 -0.25\n";
  return text + "<\\path>\n";
}

// The emitter's path: a <path> block after "path_fun:", after both maps,
// written only when there is a path; read back as written; skipped by
// readers that do not know it; refused when too long.
TEST(PathFile, IsWrittenAfterBothMapsOneLineAStepAndReadsBackAsWritten) {
  const std::string text = written(with_path());
  const std::size_t path = text.find("path_fun:\n\n<path>\n0 0\n0.5 -0.25\n1.25 -1\n-3.75 2.5\n<\\path>\n");
  ASSERT_NE(path, std::string::npos) << text;
  EXPECT_GT(path, text.find("<\\color_map>"));
  EXPECT_GT(path, text.find("<\\size_map>"));
  EXPECT_TRUE(same_settings(read_back(text), with_path()));

  emitter_settings no_path = with_path();
  no_path.path.clear();
  EXPECT_EQ(written(no_path).find("path"), std::string::npos);
  EXPECT_EQ(written(emitter_settings()), default_emitter_file);
}

// A reader that does not know "path_fun" skips the block whatever numbers it
// holds, and no reader takes the colour map's points from it, even when the
// colour map's own block is missing.
TEST(PathFile, ReadersThatDoNotKnowThePathSkipItAndNeverTakeColoursFromIt) {
  const std::string colours_like =
      "path_fun:\n\n<path>\n0 :: ( 1 , 2 , 3 , 4 )\n0.5 :: ( 5 , 6 , 7 , 8 )\n1 9\n<\\path>\n";
  std::string text = written(emitter_settings());
  text.insert(text.find("<\\standard_emitter>"), colours_like);
  std::string unknown_key = text;
  unknown_key.replace(unknown_key.find("path_fun:"), 9, "future_path:");
  EXPECT_TRUE(same_settings(read_back(unknown_key), default_as_read()));
  // Twelve numbers: six places.
  EXPECT_EQ(read_back(text).path.size(), 6u);

  std::string no_colour_block = text;
  const std::size_t map = no_colour_block.find("<color_map>");
  no_colour_block.erase(map, no_colour_block.find("<\\color_map>\n") + 13 - map);
  const standard_emitter read = read_back(no_colour_block);
  EXPECT_TRUE(same_points(read.color_fun.points(), emitter_settings().color_fun.points()));
}

TEST(PathFile, APathUpToTheLongestIsReadAndALongerOneIsRefusedAndReported) {
  for (const std::size_t places : {max_path_points, max_path_points + 1}) {
    SCOPED_TRACE(places);
    std::vector<std::string> ignored;
    const standard_emitter read = read_back(block(path_block_of(places)), &ignored);
    if (places <= max_path_points) {
      EXPECT_EQ(read.path.size(), places);
      EXPECT_TRUE(ignored.empty());
    } else {
      EXPECT_TRUE(read.path.empty());
      ASSERT_EQ(ignored.size(), 1u);
      EXPECT_EQ(ignored[0], "path_fun: a path of more than 36000 steps, the longest accepted");
    }
  }
}

// Damage never crashes and keeps what can be read: a lone number at the end
// is dropped, words between numbers are skipped, a block without its end
// gives no path, and a place no position could take refuses the path.
// (The reader takes "nan" and "inf" for words, as it does everywhere.)
TEST(PathFile, ADamagedBlockKeepsTheCompletePlaces) {
  struct damage_case {
    const char* name;
    const char* block;
    std::size_t places;
  };
  const damage_case cases[] = {
      {"odd count", "path_fun:\n<path>\n1 2\n3\n<\\path>\n", 1},
      {"words between", "path_fun:\n<path>\n1 x 2\nnan? 3 4\n<\\path>\n", 2},
      {"no end tag", "path_fun:\n<path>\n1 2\n3 4\n", 0},
      {"no block", "path_fun: 1 2\n", 0},
      {"beyond the view units a position takes", "path_fun:\n<path>\n0 0\n2e5 0\n<\\path>\n", 0},
      {"a word where a number was", "path_fun:\n<path>\n0 0\nnan 0 5\n<\\path>\n", 2},
  };
  for (const damage_case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read_back(block(c.block)).path.size(), c.places);
  }
}

// A simplified path is written as its keys ("<path_keys>", a step and a
// place a line), far shorter, and reads back bit for bit; a reader from
// before, which knows only "<path>", finds no block and keeps the emitter at
// its position, and a reader that does not know "path_fun" skips it.
TEST(PathFile, ASimplifiedPathIsWrittenAsItsKeysAndReadsBackBitForBit) {
  // Places that six significant digits hold, as the editor records them.
  const auto held = [](double place) { return float(std::round(place * 1e4) / 1e4); };
  emitter_path circle;
  for (int step = 0; step < 600; ++step) {
    const double angle = 2 * M_PI * step / 600.0;
    circle.push_back({held(2 * std::cos(angle)), held(2 * std::sin(angle))});
  }
  emitter_settings raw = default_as_read();
  raw.path = circle;
  emitter_settings simple = raw;
  simple.path = simplified_path(circle, pixel_at_default_zoom);

  const std::string raw_text = written(raw);
  const std::string text = written(simple);
  EXPECT_NE(raw_text.find("<path>"), std::string::npos);
  EXPECT_EQ(text.find("<path>"), std::string::npos);
  const std::size_t keys = text.find("path_fun:\n\n<path_keys>\n0 2 0\n");
  ASSERT_NE(keys, std::string::npos) << text;
  EXPECT_GT(keys, text.find("<\\color_map>"));
  EXPECT_LT(text.size() * 4, raw_text.size());
  EXPECT_TRUE(same_settings(read_back(text), simple));
  EXPECT_TRUE(same_settings(read_back(raw_text), raw));

  std::string unknown_key = text;
  unknown_key.replace(unknown_key.find("path_fun:"), 9, "future_path:");
  EXPECT_TRUE(same_settings(read_back(unknown_key), default_as_read()));
}

// Keys whose steps are not whole, do not start at 0 or do not rise, or that
// reach past the longest path, refuse the path and say why; a damaged line
// keeps the complete keys, as in the other blocks.
TEST(PathFile, KeysOutOfOrderOrBeyondTheLongestPathAreRefusedAndReported) {
  struct keys_case {
    const char* name;
    const char* lines;
    std::size_t places;
    const char* reported;
  };
  const keys_case cases[] = {
      {"two keys", "0 0 0\n4 1 -1\n", 5, nullptr},
      {"a lone key", "0 0.5 0.5\n", 1, nullptr},
      {"an incomplete last key", "0 0 0\n2 1 1\n7 3\n", 3, nullptr},
      {"no start at 0", "1 0 0\n4 1 -1\n", 0, "path_fun: steps that are not whole or do not rise from 0"},
      {"falling steps", "0 0 0\n4 1 -1\n3 2 2\n", 0, "path_fun: steps that are not whole or do not rise from 0"},
      {"a step twice", "0 0 0\n4 1 -1\n4 2 2\n", 0, "path_fun: steps that are not whole or do not rise from 0"},
      {"a fraction of a step", "0 0 0\n2.5 1 1\n", 0, "path_fun: steps that are not whole or do not rise from 0"},
      {"a negative step", "-1 0 0\n", 0, "path_fun: steps that are not whole or do not rise from 0"},
      {"past the longest path", "0 0 0\n36000 1 1\n", 0, "path_fun: a path of more than 36000 steps, the longest accepted"},
      {"a huge step", "0 0 0\n1e30 1 1\n", 0, "path_fun: a path of more than 36000 steps, the longest accepted"},
      {"the last step there is", "0 0 0\n35999 1 1\n", 36000, nullptr},
      {"a place out of reach", "0 0 0\n3 2e5 1\n", 0, "path_fun: a place beyond 100000 view units or not a number"},
  };
  for (const keys_case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> ignored;
    const standard_emitter read = read_back(
        block(std::string("path_fun:\n<path_keys>\n") + c.lines + "<\\path_keys>\n"), &ignored);
    EXPECT_EQ(read.path.size(), c.places);
    if (c.reported) {
      EXPECT_EQ(ignored, std::vector<std::string>{c.reported});
    } else {
      EXPECT_TRUE(ignored.empty());
    }
  }
}

}  // namespace

}  // namespace brismere
