#include <gtest/gtest.h>

#include <string>

#include "runtime/emitter_reader.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/emitter_values.h"

namespace brismere {

namespace {

// Texts of a megabyte or more that a backtracking search would take hours over
// or give up on. Their speed is measured by tools/bench/spe_reader_benchmark; here
// they must give the same results as their short forms.

struct large_case {
  const char* name;
  std::string body;
  emitter_values expected;
};

emitter_values with_g(float g) {
  emitter_values values;
  values.g = g;
  return values;
}

TEST(LargeInputTest, MegabyteBlocksGiveTheResultsOfTheirShortForms) {
  emitter_values no_texture = with_g(0.2f);
  no_texture.texture_file = "";
  const large_case cases[] = {
      {"one long word then a spaced colon", std::string(one_mb, 'a') + " : g: 0.2", with_g(0.2f)},
      {"unknown keys", repeated("a:", one_mb) + " g: 0.2", with_g(0.2f)},
      {"words without colons", repeated("a ", one_mb) + " g: 0.2", with_g(0.2f)},
      {"float keys without numbers", repeated("dir:", one_mb) + " g", emitter_values{}},
      {"whole-number keys without numbers", repeated("emit_rate:", one_mb) + " g", emitter_values{}},
      {"texture keys without quotes", repeated("texture_file:", one_mb) + " g: 0.2", no_texture},
      {"colour keys without maps", repeated("color_fun:", one_mb) + " g: 0.2", with_g(0.2f)},
      {"colour maps without closing tags", repeated("color_fun:<color_map>", one_mb) + " g: 0.2",
       [] {
         emitter_values white = with_g(0.2f);
         white.points = {{0, {255, 255, 255, 255}}};
         return white;
       }()},
      // Far too large for a float: the force keeps its default.
      {"one long number", "g: " + std::string(one_mb, '1'), emitter_values{}},
      {"an unclosed quote", "texture_file: \"" + std::string(one_mb, 'x') + " g: 0.2",
       no_texture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = block(c.body);
    text_cursor cursor = text.cbegin();
    expect_values(parse_standard_emitter(cursor, text.cend()), c.expected);
  }
}

TEST(LargeInputTest, RandomBytesLoadAsFarAsTheyGo) {
  const std::string text = block(random_bytes(99, one_mb));
  text_cursor cursor = text.cbegin();
  const standard_emitter emitter = parse_standard_emitter(cursor, text.cend());
  EXPECT_TRUE(cursor == text.cend() - 1);
  EXPECT_FALSE(emitter.color_fun.points().empty());
}

}  // namespace

}  // namespace brismere
