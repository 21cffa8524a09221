/*
 * Pins down, character for character, the text the emitter and colour map writers put on a stream.
 * Emitter tests change fields of the default emitter and compare the result with
 * default_emitter_file, an edited copy of it, or single lines. The last two tests use their own
 * stream, to check its formatting state and the returned reference.
 */
#include "runtime/emitter_writer.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "engine/default_emitter.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

std::string written(const standard_emitter& emitter, std::ostringstream out = {}) {
  write_standard_emitter(out, emitter);
  return out.str();
}

TEST(EmitterWriterTest, DefaultEmitterGivesTheSeventeenLineFile) {
  const std::string text = written(make_default_emitter());
  EXPECT_EQ(text, default_emitter_file);
  EXPECT_EQ(text.size(), 258u);
}

TEST(EmitterWriterTest, OnlyAChangedLifespanIsWrittenAfterTheSpeed) {
  standard_emitter emitter = make_default_emitter();
  emitter.lifespan = 30;
  std::string expected = default_emitter_file;
  // Puts the new line between "speed: 0.5" and the texture line; insert would throw if the key
  // were not found.
  expected.insert(expected.find("texture_file:"), "lifespan: 30\n");
  EXPECT_EQ(written(emitter), expected);

  emitter.lifespan = emitter_settings().lifespan;
  EXPECT_EQ(written(emitter), default_emitter_file);
}

TEST(EmitterWriterTest, SmallAndLargeNumbersTakeExponentFormWithSixDigits) {
  standard_emitter emitter = make_default_emitter();
  emitter.dir = -1.23456789f;
  emitter.g = 0.00005f;
  emitter.speed = 1e7f;
  emitter.emit_rate = -3;
  // Straddles the switch to exponents: 999999 fits six digits and stays plain, 1000000 needs seven
  // and becomes 1e+06.
  emitter.color_fun = color_map(std::vector<color_point>{{0, {0.0001f, 999999, 1000000, -0.25f}}});
  const std::string text = written(emitter);
  EXPECT_NE(text.find("\ndir: -1.23457\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\ng: 5e-05\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nspeed: 1e+07\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nemit_rate: -3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n0 :: ( 0.0001 , 999999 , 1e+06 , -0.25 )\n"), std::string::npos) << text;
}

TEST(EmitterWriterTest, StreamSettingsNeitherLeakInNorOut) {
  // Must precede the stream, which copies the global locale on construction.
  global_comma_locale comma;
  std::ostringstream out;  // takes the comma locale
  out << std::fixed << std::setprecision(2) << std::showpos << std::showpoint;
  write_standard_emitter(out, make_default_emitter());
  EXPECT_EQ(out.str(), default_emitter_file);

  // The caller's own formatting is back once the emitter is written.
  out.str("");
  // The plus comes from showpos, the comma from the locale, the two decimals from fixed and
  // setprecision(2).
  out << 0.5;
  EXPECT_EQ(out.str(), "+0,50");
}

TEST(EmitterWriterTest, ColorMapReturnsTheStreamForChaining) {
  std::ostringstream out;
  // A map built from no points is written as one white point at key 0.
  write_color_map(out, color_map(std::vector<color_point>{})) << "after";
  EXPECT_EQ(out.str(), "<color_map>\n0 :: ( 255 , 255 , 255 , 255 )\n<\\color_map>\nafter");
}

}  // namespace

}  // namespace brismere
