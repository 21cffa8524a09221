#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "runtime/emitter_reader.h"
#include "runtime/emitter_writer.h"
#include "tests/dialogs/comma_locale.h"
#include "engine/random_generator.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/emitter_values.h"
#include "tests/runtime/process_temp_file.h"

namespace brismere {

namespace {

// Six significant digits leave a relative error of at most half a unit in the
// sixth digit, 5e-6; float rounding on reading adds far less.
constexpr float six_digits = 5.1e-6f;

struct round_trip_case {
  const char* name;
  std::function<void(standard_emitter&)> change;
  bool crlf = false;
};

std::vector<color_point> many_points() {
  std::vector<color_point> points;
  for (int i = 0; i < 40; ++i) {
    const float f = static_cast<float>(i);
    points.push_back({f / 39, {f * 6.5f, 255 - f, f / 3, 0.001f * f}});
  }
  return points;
}

class RoundTripTest : public ::testing::Test {};

TEST_F(RoundTripTest, WrittenEmittersReadBackAsWrittenToSixDigits) {
  const round_trip_case cases[] = {
      {"default", [](standard_emitter&) {}},
      {"exponent-form floats",
       [](standard_emitter& e) {
         e.g = 0.00005f;
         e.speed = 1e7f;
         e.dir = 1.2345678e-7f;
         e.color_fun = color_map(std::vector<color_point>{{0, {1e-5f, 2e6f, 3.3e-9f, 123456789.0f}}, {0.00004f, {}}});
       }},
      {"negative values",
       [](standard_emitter& e) {
         e.dir = -2.5f;
         e.g = -0.75f;
         e.emit_rate = -3;
         e.speed = -0.0001f;
         e.color_fun = color_map(std::vector<color_point>{{0, {-1, -300.5f, -0.5f, -1e-6f}}, {1, {1, 2, 3, 4}}});
       }},
      {"many colour points", [](standard_emitter& e) { e.color_fun = color_map(many_points()); }},
      {"other texture with spaces and a colon",
       [](standard_emitter& e) { e.texture_file = "my images\\spark: 2.rgb"; }},
      {"a running emitter with a changed lifespan",
       [](standard_emitter& e) {
         e.lifespan = 7;
         e.emit_rate = 5;
         random_generator random;
         for (int i = 0; i < 3; ++i) e.step(random);
       }},
      {"CRLF line ends",
       [](standard_emitter& e) {
         e.g = 1.5e-5f;
         e.color_fun = color_map(many_points());
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    standard_emitter original = make_default_emitter();
    c.change(original);
    std::ostringstream out;
    write_standard_emitter(out, original);
    std::string text = out.str();
    if (c.crlf) text = with_crlf(text);
    text_cursor cursor = text.cbegin();
    const standard_emitter read = parse_standard_emitter(cursor, text.cend());

    emitter_values expected{original.dir,          original.g,
                            original.emit_rate,    original.speed,
                            original.texture_file, original.color_fun.points(),
                            original.lifespan};
    expect_values(read, expected, six_digits);
    EXPECT_TRUE(cursor == text.cend() - (c.crlf ? 4 : 2));
  }
}

// What a gesture leaves (a wheel zoom, a dragged handle, a point put down
// on a curve) is kept as the file will hold it, so that an effect saved and
// opened again is bit for bit the one that was shown, and keeping it so twice
// changes nothing.
TEST_F(RoundTripTest, ANumberAsWrittenIsExactlyWhatTheFileGivesBack) {
  const float numbers[] = {6.0105184f, 1.0f / 3, -2.7182817f, 1.2345678e-7f, 98765.4321f,
                           3.5e9f,     0,        0.045f,      8};
  for (const float number : numbers) {
    SCOPED_TRACE(number);
    standard_emitter original = make_default_emitter();
    original.dir = as_written(number);
    original.g = as_written(-number);
    std::ostringstream out;
    write_standard_emitter(out, original);
    const std::string text = out.str();
    text_cursor cursor = text.cbegin();
    const standard_emitter read = parse_standard_emitter(cursor, text.cend());
    EXPECT_EQ(read.dir, original.dir);
    EXPECT_EQ(read.g, original.g);
    EXPECT_EQ(as_written(original.dir), original.dir);
    EXPECT_NEAR(original.dir, number, std::abs(number) * six_digits);
  }
}

TEST_F(RoundTripTest, FileKeepsLifespan30) {
  standard_emitter original = make_default_emitter();
  original.lifespan = 30;
  const std::string path = process_temp_file("lifespan_round_trip_test.spe");
  {
    std::ofstream out(path);
    write_standard_emitter(out, original);
  }
  const standard_emitter read = read_standard_emitter(path);
  std::remove(path.c_str());
  EXPECT_EQ(read.lifespan, 30);
}

// A reader that does not know the lifespan entry skips it and its number and
// reads everything else as written: what readers without it make of new files.
TEST_F(RoundTripTest, AReaderWithoutTheLifespanKeyReadsTheRestOfTheFile) {
  standard_emitter original = make_default_emitter();
  original.lifespan = 30;
  original.g = 0.25f;
  original.color_fun = color_map(many_points());
  std::ostringstream out;
  write_standard_emitter(out, original);
  std::string text = out.str();
  const std::size_t key = text.find("lifespan:");
  ASSERT_NE(key, std::string::npos);
  text.replace(key, 9, "lifespam:");  // an entry this reader does not know

  text_cursor cursor = text.cbegin();
  const standard_emitter read = parse_standard_emitter(cursor, text.cend());
  emitter_values expected{original.dir,          original.g,
                          original.emit_rate,    original.speed,
                          original.texture_file, original.color_fun.points()};
  expect_values(read, expected, six_digits);
}

TEST_F(RoundTripTest, FileRoundTripUnderACommaLocale) {
  global_comma_locale comma;
  standard_emitter original = make_default_emitter();
  original.dir = 1.5707964f;
  original.g = 0.125f;
  const std::string path = process_temp_file("round_trip_test.spe");
  {
    std::ofstream out(path);
    write_standard_emitter(out, original);
  }
  const standard_emitter read = read_standard_emitter(path);
  std::remove(path.c_str());
  emitter_values expected;
  expected.dir = 1.5707964f;
  expected.g = 0.125f;
  expect_values(read, expected, six_digits);
}

}  // namespace

}  // namespace brismere
