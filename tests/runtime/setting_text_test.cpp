// One rule for the numbers every editor takes: the same texts are refused for
// the same reasons, and angles are typed in degrees.
#include "runtime/setting_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/dialogs/comma_locale.h"

namespace brismere {

namespace {

TEST(SettingText, TypedTextsAreTakenOrRefusedWithTheReason) {
  // A text is either taken, with a value and an empty refusal, or refused, with no value and a
  // reason.
  struct typed_case {
    const char* key;
    const char* text;
    std::optional<double> value;
    const char* refusal;
  };
  // Angles are typed in degrees and stored in radians: "90" becomes 90 / 57.29577951308232, about
  // 1.5708. The limits apply to what was typed, so 400 is measured against 360. The eleven nines
  // are made of digits only but do not fit an int.
  const typed_case cases[] = {
      {"lifespan", "240", 240, ""},
      {"lifespan", " 007 ", 7, ""},
      {"lifespan", "-5", -5, ""},  // files may hold it too; nothing shows then
      {"lifespan", "2.5", std::nullopt,
       "\u201c2.5\u201d is not a whole number: Lifespan takes whole numbers"},
      {"lifespan", "99999999999", std::nullopt, "Lifespan takes whole numbers"},
      {"lifespan", "", std::nullopt, "Lifespan needs a number"},
      {"speed", "abc", std::nullopt, "\u201c" "abc\u201d is not a number: Speed takes numbers"},
      {"speed", "-", std::nullopt, "\u201c-\u201d is not a number: Speed takes numbers"},
      {"speed", "1e5", std::nullopt, "\u201c" "1e5\u201d is not a number: Speed takes numbers"},
      {"shape_fill", "0.25", double(0.25f), ""},
      {"shape_fill", "1.5", std::nullopt, "Fill takes numbers from 0 to 1"},
      {"burst_count", "-1", std::nullopt, "Burst takes whole numbers of 0 or more"},
      {"spread", "90", double(90.0f) / 57.29577951308232, ""},
      {"spread", "400", std::nullopt, "Spread takes numbers from 0 to 360"},
  };
  for (const typed_case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " \"" + c.text + "\"");
    // The result of find_setting is used unchecked, so each key in the table must be a setting it
    // knows.
    const typed_setting typed = value_from_text(*find_setting(c.key), c.text);
    EXPECT_EQ(typed.value, c.value);
    EXPECT_EQ(typed.refusal, c.refusal);
  }
}

TEST(SettingText, FieldsShowTheUnitTheyTakeWithFullStops) {
  const global_comma_locale commas;
  struct shown_case {
    const char* key;
    double stored;
    const char* text;
    const char* unit;
    const char* seconds;
  };
  // Steps turn into seconds at 60 a second: 120 gives 2.00 s and 45 gives 0.75 s. The stored dir
  // is pi rounded to a float, and 0.1 * 57.29578 is shown in six digits as 5.72958.
  const shown_case cases[] = {
      {"lifespan", 120, "120", "steps", "2.00 s"},
      {"dir", 3.1415927410125732, "180", "\u00b0", ""},
      {"speed", 0.5, "0.5", "per step", ""},
      {"spin", 0.1, "5.72958", "\u00b0/step", ""},
      {"aspect", 3, "3", "\u00d7", ""},
      {"delay", 45, "45", "steps", "0.75 s"},
  };
  for (const shown_case& c : cases) {
    SCOPED_TRACE(c.key);
    const setting_row& row = *find_setting(c.key);
    EXPECT_EQ(setting_text(row, c.stored), c.text);
    EXPECT_STREQ(unit_label(row), c.unit);
    EXPECT_EQ(seconds_text(row, c.stored), c.seconds);
    // What a field shows is what typing it back gives, to the float.
    const typed_setting typed = value_from_text(row, setting_text(row, c.stored));
    ASSERT_TRUE(typed.value.has_value()) << typed.refusal;
    // Six digits can be off by 5e-6 of the value, so a relative tolerance of 1e-5 leaves room for
    // that rounding. It shrinks to nothing for a stored zero, which would have to come back
    // exactly.
    EXPECT_NEAR(*typed.value, c.stored, 1e-5 * std::abs(c.stored));
  }
}

}  // namespace

}  // namespace brismere
