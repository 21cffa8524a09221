/*
 * Pins down what emitter text turns into when it is damaged, foreign or oddly laid out. The tests
 * enter at three levels: read_standard_emitter takes a path, parse_standard_emitter takes a cursor
 * into a text, and parse_color_map reads the colour map alone. Where values are compared by
 * expect_values, the expected side starts as a default emitter_values and is changed only where
 * the text should have an effect. A text without the opening tag separates the levels: the parser
 * hands back the default emitter, while the file reader throws.
 */
#include "runtime/emitter_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>

#include "runtime/color_map_reader.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/emitter_values.h"
#include "tests/runtime/process_temp_file.h"

namespace brismere {

namespace {

class EmitterReaderTest : public ::testing::Test {
 protected:
  // The cursor is dropped on return, so this suits tests of values alone; a test of where reading
  // stopped calls parse_standard_emitter with its own cursor.
  standard_emitter parse(const std::string& text) {
    text_cursor cursor = text.cbegin();
    return parse_standard_emitter(cursor, text.cend());
  }
};

struct damaged_case {
  const char* name;
  std::string text;
  // Applied to the default values to get the expected ones. An empty function therefore says that
  // the text must change nothing.
  std::function<void(emitter_values&)> change;
};

TEST_F(EmitterReaderTest, DamagedTextsLoadWhatTheyCanWithDefaultsForTheRest) {
  // Spells out the default map, so the CRLF case that embeds it expects only dir to change. The
  // case with descending keys holds the same three points backwards and expects no change either,
  // which shows that points are sorted by key.
  const std::string written_default_map =
      "color_fun:\n\n<color_map>\n0 :: ( 255 , 255 , 255 , 100 )\n"
      "0.3 :: ( 255 , 0 , 255 , 140 )\n1 :: ( 0 , 0 , 255 , 10 )\n<\\color_map>\n";
  // An entry before a missing closing tag is not kept: dir and g stay at their defaults there. In
  // "dir:\ng: 0.2" the number goes to dir, and g, passed over on the way to it, keeps its default.
  // In the map with eight numbers, the first five make one point whose key 0.5 becomes 0, and the
  // three left over are dropped.
  const damaged_case cases[] = {
      {"missing closing tag", "<standard_emitter>\ndir: 1\ng: 0.2\n", [](emitter_values&) {}},
      {"forward-slash tags",
       "<standard_emitter>\ndir: 1\ng: 0.2\n</standard_emitter>\n", [](emitter_values&) {}},
      {"space before the colon", block("dir : 1"), [](emitter_values&) {}},
      {"key with a capital", block("Dir: 1"), [](emitter_values&) {}},
      {"key without a value takes the next number", block("dir:\ng: 0.2"),
       [](emitter_values& v) { v.dir = 0.2f; }},
      {"fraction in a whole number", block("emit_rate: 2.5\nspeed: 0.7"),
       [](emitter_values& v) {
         // Reading the whole number stops at the full stop of 2.5; the ".5" left behind must not
         // disturb the speed entry after it.
         v.emit_rate = 2;
         v.speed = 0.7f;
       }},
      {"keys in any order on one line", block("speed: 0.7 emit_rate: 5 g: 0.2 dir: 1"),
       [](emitter_values& v) {
         v.speed = 0.7f;
         v.emit_rate = 5;
         v.g = 0.2f;
         v.dir = 1;
       }},
      {"keys without any space", block("dir:1g:2"),
       [](emitter_values& v) {
         // The number ends at the "g", which then starts the next key, so no space is needed
         // between entries.
         v.dir = 1;
         v.g = 2;
       }},
      {"a run with two colons", block("x:dir: 1"), [](emitter_values& v) { v.dir = 1; }},
      {"key given twice", block("g: 0.1\ng: 0.2"), [](emitter_values& v) { v.g = 0.2f; }},
      {"lifespan", block("lifespan: 30"), [](emitter_values& v) { v.lifespan = 30; }},
      {"lifespan with a fraction", block("lifespan: 30.9\ng: 0.2"),
       [](emitter_values& v) {
         // The fraction is cut off, not rounded: 30.9 gives 30.
         v.lifespan = 30;
         v.g = 0.2f;
       }},
      {"negative lifespan", block("lifespan: -4"), [](emitter_values& v) { v.lifespan = -4; }},
      {"unknown entry with a number", block("sparkle: 7\ng: 0.2"),
       [](emitter_values& v) { v.g = 0.2f; }},
      {"fraction-only negative number", block("g: -.5"), [](emitter_values& v) { v.g = -0.5f; }},
      {"exponent form", block("g: 5e-05\nspeed: 1e+07"),
       [](emitter_values& v) {
         v.g = 5e-05f;
         v.speed = 1e+07f;
       }},
      {"descending colour keys",
       block("color_fun: <color_map> 1 0 0 255 10 0.3 255 0 255 140 0 255 255 255 100 "
             "<\\color_map>"),
       [](emitter_values&) {}},
      {"colour numbers not a multiple of five",
       block("color_fun: <color_map> 0.5 1 2 3 4 0.7 5 6 <\\color_map>"),
       [](emitter_values& v) { v.points = {{0, {1, 2, 3, 4}}}; }},
      {"colour map without its closing tag",
       block("color_fun:\n<color_map>\n0.5 :: ( 1 , 2 , 3 , 4 )\n</color_map>\ng: 0.2"),
       // The point line is then ordinary text: its "::" is an unknown key.
       [](emitter_values& v) {
         // An opened but unclosed map gives one opaque white point, not the three-point default
         // map, and the entries after it are still read.
         v.points = {{0, {255, 255, 255, 255}}};
         v.g = 0.2f;
       }},
      {"colour key without a map before the block's end",
       block("color_fun: 7") + "<color_map> 0 1 2 3 4 <\\color_map>", [](emitter_values&) {}},
      {"second colour key without a map keeps the first map",
       block("color_fun: <color_map> 0 1 2 3 4 <\\color_map>\ncolor_fun: none"),
       [](emitter_values& v) { v.points = {{0, {1, 2, 3, 4}}}; }},
      {"texture name with a quote", block("texture_file: \"a\"b.rgb\""),
       [](emitter_values& v) { v.texture_file = "a"; }},
      {"texture name with a colon and spaces", block("texture_file: \"my dir\\t: 1.rgb\" g: 0.2"),
       [](emitter_values& v) {
         v.texture_file = "my dir\\t: 1.rgb";
         v.g = 0.2f;
       }},
      {"text outside the block and a second block",
       "dir: 9 " + block("g: 0.2") + " speed: 9 " + block("emit_rate: 9"),
       [](emitter_values& v) { v.g = 0.2f; }},
      {"the written default map with CRLF line ends",
       with_crlf(block("dir: 1\n" + written_default_map)),
       [](emitter_values& v) { v.dir = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Made afresh for each case, so that no change carries over into the next.
    emitter_values expected;
    c.change(expected);
    expect_values(parse(c.text), expected);
  }
}

TEST_F(EmitterReaderTest, TextWithoutTheOpeningTagGivesTheDefaultEmitter) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string binary(4096, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  const std::string texts[] = {"", "dir: 1\ng: 0.2\n", "<standard_emitter", binary,
                               "<\\standard_emitter> dir: 1 <\\standard_emitter>"};
  for (const auto& text : texts) {
    SCOPED_TRACE("text of " + std::to_string(text.size()) + " bytes");
    text_cursor cursor = text.cbegin();
    const standard_emitter emitter = parse_standard_emitter(cursor, text.cend());
    expect_values(emitter, emitter_values{});
    EXPECT_EQ(emitter.texture_id, 0u);
    // With no opening tag found, the cursor must stay where the caller put it.
    EXPECT_TRUE(cursor == text.cbegin());
  }
}

TEST_F(EmitterReaderTest, CursorEndsAfterTheBlockOrAfterAnUnclosedOpeningTag) {
  const std::string closed = "x " + block("g: 0.2") + "rest";
  text_cursor cursor = closed.cbegin();
  parse_standard_emitter(cursor, closed.cend());
  // The newline that block() puts after the closing tag is left unread.
  EXPECT_EQ(std::string(cursor, closed.cend()), "\nrest");

  const std::string unclosed = "x <standard_emitter> g: 0.2";
  cursor = unclosed.cbegin();
  parse_standard_emitter(cursor, unclosed.cend());
  // Only the opening tag is consumed, so the entry behind it is still ahead of the cursor.
  EXPECT_EQ(std::string(cursor, unclosed.cend()), " g: 0.2");
}

TEST_F(EmitterReaderTest, ColorMapWithoutOpeningTagLeavesCursorAndReportsNothing) {
  const std::string text = "0 1 2 3 4 <\\color_map>";
  text_cursor cursor = text.cbegin();
  EXPECT_FALSE(parse_color_map(cursor, text.cend()).has_value());
  EXPECT_TRUE(cursor == text.cbegin());

  // A tag past the limit does not count.
  const std::string later = "<color_map> 0 1 2 3 4 <\\color_map>";
  cursor = later.cbegin();
  // The limit falls after "<colo", inside the tag.
  EXPECT_FALSE(parse_color_map(cursor, later.cbegin() + 5).has_value());
}

TEST_F(EmitterReaderTest, ColorMapKeepsItsFirstPointsUpToTheCap) {
  // Points in descending key order, so that sorting shows which were kept:
  // the first ones in the file, with the highest keys.
  const std::size_t written = max_color_map_points + 10;
  std::string points;
  // Keys run from written down to 1, in units of 1e-5. The last point within the cap has i =
  // max_color_map_points - 1, hence key written - i = 11.
  for (std::size_t i = 0; i < written; ++i)
    points += std::to_string(written - i) + "e-5 1 2 3 4 ";
  const std::string text = "<color_map> " + points + "<\\color_map> after";
  text_cursor cursor = text.cbegin();
  const std::optional<color_map> map = parse_color_map(cursor, text.cend());
  ASSERT_TRUE(map.has_value());
  ASSERT_EQ(map->points().size(), max_color_map_points);
  // The lowest key kept is the cap's last point, 11e-5; it became 0.
  EXPECT_FLOAT_EQ(map->points()[1].key, 12e-5f);
  EXPECT_FLOAT_EQ(map->points().back().key, written * 1e-5f);
  // The ten points over the cap are skipped, not left for the caller: reading resumes after the
  // closing tag.
  EXPECT_EQ(std::string(cursor, text.cend()), " after");
}

// The reader loads no image: a texture is a name, whatever is on disk, and
// whoever draws the emitter loads it from where it finds the name.
TEST_F(EmitterReaderTest, TexturesAreReadAsNamesOnly) {
  struct texture_case {
    const char* name;
    std::string text;
    std::string texture_file;
  };
  const texture_case cases[] = {
      {"a texture no folder holds", block("texture_file: \"particle_images\\gone.rgb\"\ng: 0.2"),
       "particle_images\\gone.rgb"},
      {"a texture that exists", block("texture_file: \"particle_images\\ring.rgb\""),
       "particle_images\\ring.rgb"},
      {"the key without a quoted name names the empty file", block("texture_file: none"), ""},
      {"no key keeps the default", block("g: 0.3"), default_texture_file},
      {"the last of several keys counts",
       block("texture_file: \"one.rgb\" texture_file: \"two.rgb\" texture_file: \"three.rgb\""),
       "three.rgb"},
  };
  for (const texture_case& c : cases) {
    SCOPED_TRACE(c.name);
    const standard_emitter emitter = parse(c.text);
    EXPECT_EQ(emitter.texture_file, c.texture_file);
    // Id 0 shows that no texture was loaded, even for a name that exists.
    EXPECT_EQ(emitter.texture_id, 0u);
  }
}

TEST_F(EmitterReaderTest, UnreadableFileIsAnErrorNamingIt) {
  const std::string missing = ::testing::TempDir() + "no_such_dir/none.spe";
  try {
    read_standard_emitter(missing);
    FAIL() << "no error for a missing file";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
  }
  // A folder opens on this platform but cannot be read.
  EXPECT_THROW(read_standard_emitter(::testing::TempDir()), std::runtime_error);
}

// Without the opening tag a file holds no emitter; defaults made of it would
// replace the caller's emitter unasked.
TEST_F(EmitterReaderTest, AFileWithoutTheBlockIsAnErrorNamingIt) {
  struct foreign_case {
    const char* name;
    std::string text;
  };
  const foreign_case cases[] = {
      {"empty", ""},
      {"keys without the tag", "dir: 1\ng: 2\n"},
      {"random bytes", random_bytes(3, 2048)},
      {"closing tag only", "<\\standard_emitter>\n"},
  };
  const std::string path = process_temp_file("emitter_reader_foreign.spe");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the read. Binary mode keeps them unaltered.
    std::ofstream(path, std::ios::binary) << c.text;
    try {
      read_standard_emitter(path);
      // Unlike FAIL, this does not leave the test, so the other cases still run and the file is
      // removed at the end.
      ADD_FAILURE() << "no error for a file without an emitter";
    } catch (const std::runtime_error& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(path), std::string::npos) << what;
      EXPECT_NE(what.find("holds no emitter"), std::string::npos) << what;
    }
  }
  // A block at the very start is one.
  std::ofstream(path, std::ios::binary) << block("g: 0.5");
  EXPECT_FLOAT_EQ(read_standard_emitter(path).g, 0.5f);
  std::remove(path.c_str());
}

TEST_F(EmitterReaderTest, FileIsReadWholeWithFullStopsUnderACommaLocale) {
  const std::string path = process_temp_file("emitter_reader_test.spe");
  {
    // The inner scope closes the file before it is read, and the text is written before the comma
    // locale is set up.
    std::ofstream out(path, std::ios::binary);
    out << block("dir: 1.25\r\ng: 0.75\r\ncolor_fun: <color_map> 0 0.5 1.5 2.5 3.5 <\\color_map>");
  }
  // Must live across the read. A reader that followed this locale would stop at the full stop and
  // take 1.25 as 1.
  global_comma_locale comma;
  const standard_emitter emitter = read_standard_emitter(path);
  std::remove(path.c_str());

  emitter_values expected;
  expected.dir = 1.25f;
  expected.g = 0.75f;
  // The colour parts keep their fractions, unlike emit_rate and lifespan.
  expected.points = {{0, {0.5f, 1.5f, 2.5f, 3.5f}}};
  expect_values(emitter, expected);
}

}  // namespace

}  // namespace brismere
