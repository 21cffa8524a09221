/*
 * Compares the text made from playback figures with exact strings: the whole row of status fields,
 * the decimal sign under a locale that writes a comma, and the speed label by itself.
 */
#include "document/playback_status.h"

#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "tests/dialogs/comma_locale.h"

namespace brismere {

namespace {

TEST(PlaybackStatus, FieldsGiveTheFiguresInOrder) {
  struct status_case {
    playback_figures figures;
    std::array<std::string, playback_status_field_count> fields;
  };
  // Rates and times are rounded to one decimal: 60.04 and 59.96 both read 60.0, and the exact tie
  // 1.25 reads 1.2. The eighth figure counts particles left out of the drawing, so 300000 live
  // less 180000 gives the newest 120000 drawn.
  const status_case cases[] = {
      {{240, 60.04, 59.96, 1.25, false, 60, false},
       {"240 particles", "", "60.0 steps/s", "60.0 frames/s", "draw 1.2 ms", "Running at 1\u00d7"}},
      {{1, 0, 2, 12.36, true, 15, false},
       {"1 particle", "", "0.0 steps/s", "2.0 frames/s", "draw 12.4 ms", "Paused (\u00bc\u00d7)"}},
      {{2097152, 239.5, 7.25, 130, false, 240, true},
       {"2097152 particles", "Particle limit: no births", "239.5 steps/s", "7.2 frames/s",
        "draw 130.0 ms", "Running at 4\u00d7"}},
      {{300000, 60, 3.9, 255, false, 60, false, 180000},
       {"300000 particles (newest 120000 drawn)", "", "60.0 steps/s", "3.9 frames/s",
        "draw 255.0 ms", "Running at 1\u00d7"}},
      {{0, 30, 60, 0, false, 30, false},
       {"0 particles", "", "30.0 steps/s", "60.0 frames/s", "draw 0.0 ms", "Running at \u00bd\u00d7"}},
  };
  for (const status_case& c : cases) {
    SCOPED_TRACE(c.fields[0]);
    const auto fields = playback_status_fields(c.figures);
    for (int i = 0; i < playback_status_field_count; ++i) EXPECT_EQ(fields[i], c.fields[i]);
  }
}

TEST(PlaybackStatus, NumbersKeepTheirFullStopInACommaLocale) {
  // The C library's locale where one with a comma is installed, and the C++
  // one always.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // If neither locale is installed both calls fail and change nothing, which leaves only the C++
  // locale to test.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
  global_comma_locale comma;
  playback_figures figures;
  figures.steps_per_second = 59.5;
  const auto fields = playback_status_fields(figures);
  // Restored ahead of the expectation, so later tests in the process do not run under the comma
  // locale.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_EQ(fields[2], "59.5 steps/s");
}

// Labels are relative to 60 steps a second, so 15 is a quarter and 120 is double. 45 has no such
// label here and reads as a plain rate.
TEST(PlaybackStatus, SpeedLabels) {
  EXPECT_EQ(speed_label(15), "\u00bc\u00d7");
  EXPECT_EQ(speed_label(120), "2\u00d7");
  EXPECT_EQ(speed_label(45), "45 steps/s");
}

}  // namespace

}  // namespace brismere
