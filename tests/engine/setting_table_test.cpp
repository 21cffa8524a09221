// The setting table is what the file, the editors and the docs follow, so
// its rows must agree with the settings they describe.
#include "engine/setting_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace brismere {

namespace {

// A value the row accepts that differs from the one in force.
double another_value(const setting_row& row, const emitter_settings& settings) {
  const double now = value_in_force(row, settings).value_or(0);
  for (double candidate : {now + 1, now - 1, row.lowest, row.highest, (row.lowest + row.highest) / 2}) {
    if (candidate != now && accepts(row, candidate)) return candidate;
  }
  ADD_FAILURE() << row.key << " accepts nothing but " << now;
  return now;
}

TEST(SettingTable, KeysAreUniqueAndEveryRowIsDescribed) {
  std::set<std::string> keys;
  for (const setting_row& row : setting_table()) {
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(keys.insert(row.key).second) << "a second row for the key";
    EXPECT_NE(std::string(row.label), "");
    EXPECT_NE(std::string(row.hint), "");
    EXPECT_NE(std::string(group_name(row.group)), "");
    EXPECT_EQ(find_setting(row.key), &row);
    const bool numeric = row.get != nullptr;
    EXPECT_EQ(numeric, row.set != nullptr);
    if (row.kind == setting_kind::choice) {
      EXPECT_GE(row.choices.size(), 2u);
    }
    if (row.follows) {
      EXPECT_NE(find_setting(row.follows), nullptr);
    }
  }
  EXPECT_EQ(find_setting("no_such_key"), nullptr);
}

TEST(SettingTable, DefaultsAreWhatANewEffectHolds) {
  const emitter_settings settings;
  for (const setting_row& row : setting_table()) {
    if (!row.get) continue;
    SCOPED_TRACE(row.key);
    EXPECT_TRUE(is_default(row, settings));
    EXPECT_EQ(row.get(settings).has_value(), row.default_value.has_value());
    if (row.default_value) {
      EXPECT_TRUE(accepts(row, *row.default_value));
      EXPECT_EQ(*row.get(settings), *row.default_value);
    }
  }
  // The settings every effect has always started with.
  EXPECT_EQ(settings.dir, 3.1415927f);
  EXPECT_EQ(settings.g, 0.05f);
  EXPECT_EQ(settings.emit_rate, 2);
  EXPECT_EQ(settings.speed, 0.5f);
  EXPECT_EQ(settings.lifespan, 120);
  EXPECT_EQ(settings.size, 0.2f);
  EXPECT_EQ(settings.growth, 0.0045f);
}

TEST(SettingTable, EveryNumericRowReachesItsOwnFieldAlone) {
  for (const setting_row& row : setting_table()) {
    if (!row.get) continue;
    SCOPED_TRACE(row.key);
    const emitter_settings original;
    emitter_settings changed = original;
    const double value = another_value(row, changed);
    row.set(changed, value);
    EXPECT_EQ(*row.get(changed), row.kind == setting_kind::real ? double(float(value)) : value);
    EXPECT_FALSE(is_default(row, changed));
    EXPECT_FALSE(same_settings(changed, original));
    // No other row moved, except those that follow this one while absent.
    for (const setting_row& other : setting_table()) {
      if (&other == &row || !other.get || (other.follows && other.follows == std::string(row.key)))
        continue;
      EXPECT_TRUE(is_default(other, changed)) << other.key << " moved too";
    }
    // An absent-by-default setting goes back to absent.
    if (!row.default_value) {
      row.set(changed, std::nullopt);
      EXPECT_TRUE(same_settings(changed, original));
    }
  }
}

TEST(SettingTable, ARangesSecondEndStandsAtItsFirstWhileAbsentOrEqual) {
  emitter_settings settings;
  const setting_row& speed_max = *find_setting("speed_max");
  EXPECT_EQ(value_in_force(speed_max, settings), double(settings.speed));
  settings.speed = 2;
  EXPECT_EQ(value_in_force(speed_max, settings), 2.0);
  settings.speed_max = 2;
  EXPECT_TRUE(is_default(speed_max, settings)) << "equal to its first end: no range";
  settings.speed_max = 3;
  EXPECT_FALSE(is_default(speed_max, settings));
  // The per-second rate follows the per-step one.
  EXPECT_EQ(value_in_force(*find_setting("rate"), settings), 120.0);
}

TEST(SettingTable, AcceptsOnlyNumbersOfTheRowsKindWithinItsRange) {
  struct accept_case {
    const char* key;
    double value;
    bool accepted;
  };
  const accept_case cases[] = {
      {"lifespan", -5, true},  // a file may hold it; nothing shows then
      {"lifespan", 2.5, false},
      {"lifespan", 99999999999.0, false},
      {"speed", 1e30, true},  // the first files' numbers take any float
      {"speed", 1e39, false},
      {"shape", 3, true},
      {"shape", 4, false},
      {"shape_fill", 1.5, false},
      {"loop", 2, false},
      {"drag", 1, false},
      {"seed", 4294967295.0, true},
      {"seed", -1, false},
      {"spread", 7, false},
      {"position_x", std::nan(""), false},
  };
  for (const accept_case& c : cases) {
    EXPECT_EQ(accepts(*find_setting(c.key), c.value), c.accepted) << c.key << " " << c.value;
  }
}

}  // namespace

}  // namespace brismere
