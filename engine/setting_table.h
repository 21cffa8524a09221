#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/emitter_settings.h"

namespace brismere {

// The groups the editor shows the settings in, in the order it shows them.
enum class setting_group : std::uint8_t {
  emission,
  shape,
  launch,
  life,
  motion,
  size,
  rotation,
  colour,
  texture,
  rendering,
};

// "Emission", "Shape", ...
const char* group_name(setting_group group);

// What a setting's value is.
enum class setting_kind : std::uint8_t {
  real,     // a number
  whole,    // a whole number
  choice,   // one of a few names, quoted in files; held as the name's index
  flag,     // 0 or 1
  colours,  // the colour map: a <color_map> block
  texture,  // a quoted texture name
  sizes,    // the size curve: a <size_map> block
  path,     // the emitter's recorded motion: a <path> block
};

// What a number counts, for showing it. Angles are kept in radians and
// shown in degrees.
enum class setting_unit : std::uint8_t {
  none,
  steps,
  radians,
  radians_per_step,
  view_units,
  per_step,
  per_second,
  fraction,
  times,
  pictures_per_step,
  particles,
  per_view_unit,
};

// One setting of the effect: everything the file, the editors, the undo
// names and the docs need to know of it. Numbers travel as doubles; each
// row turns them into its field's type.
struct setting_row {
  // The file's key ("speed_max"); also how code names the row.
  const char* key;
  // The editors' label ("Speed"); an edit of it is undone as "Change <label>".
  const char* label;
  setting_group group;
  setting_kind kind;
  setting_unit unit;
  // Absent for settings that are absent by default (a range's second end, the
  // per-second rate, the seed, the size curve).
  std::optional<double> default_value;
  // The values a file or an editor may give it, both ends included. A file's
  // number outside them keeps the default.
  double lowest;
  double highest;
  // While this setting is absent it stands at the value of the row keyed
  // here times `follow_factor` (a range's second end follows its first).
  const char* follows;
  double follow_factor;
  // Choice names, in the order of their index.
  std::vector<const char*> choices;
  // Whether files of every age hold it whatever its value (the settings of
  // the first files); the others are written only when not at their default.
  bool always_written;
  // A sentence for the editors' tooltips and the docs.
  const char* hint;
  // The value in `settings`, absent when the setting is; null for the kinds
  // that are not numbers (colours, texture, sizes).
  std::optional<double> (*get)(const emitter_settings& settings);
  // Sets the value, rounded to the field's type; absent resets a setting
  // that may be absent and is ignored by the others.
  void (*set)(emitter_settings& settings, std::optional<double> value);
};

// Every setting, in the order files hold them.
const std::vector<setting_row>& setting_table();

// The row of `key`, or null.
const setting_row* find_setting(std::string_view key);

// The value a numeric setting stands at: its own, or, while absent, the
// value it follows; absent only for a setting with nothing to follow.
std::optional<double> value_in_force(const setting_row& row, const emitter_settings& settings);

// Whether the value is one the row accepts: a number within its range,
// whole for whole numbers and flags, an index for choices.
bool accepts(const setting_row& row, double value);

// Whether the setting differs from its default: absent for those that may
// be absent, or equal to its default bit for bit otherwise.
bool is_default(const setting_row& row, const emitter_settings& settings);

}  // namespace brismere
