/*
 * Turns the setting table into Markdown text, one line for each row. settings_markdown walks the
 * rows and asks a helper for each of the value, unit, default and range cells, while the key and
 * the hint go in as they stand. Numbers pass through number_text, so they look alike in the
 * default and range columns.
 */
#include "tools/settings_doc/settings_markdown.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/setting_table.h"

namespace brismere {

namespace {

constexpr double degrees_per_radian = 57.29577951308232;

// Six significant digits, as the file has them; whole numbers in full.
std::string number_text(double value) {
  std::ostringstream out;
  // The classic locale keeps the decimal point a dot and adds no digit grouping, whatever the
  // global locale is.
  out.imbue(std::locale::classic());
  // Whole numbers skip the six-digit form, which would turn 1234567 into 1.23457e+06; from 1e10 up
  // they take it too.
  if (std::floor(value) == value && std::abs(value) < 1e10) {
    out << static_cast<long long>(value);
  } else {
    out << std::setprecision(6) << value;
  }
  return out.str();
}

std::string unit_text(setting_unit unit) {
  switch (unit) {
    case setting_unit::none: return "";
    case setting_unit::steps: return "steps";
    case setting_unit::radians: return "radians";
    case setting_unit::radians_per_step: return "radians per step";
    case setting_unit::view_units: return "view units";
    case setting_unit::per_step: return "per step";
    case setting_unit::per_second: return "per second";
    case setting_unit::fraction: return "fraction";
    case setting_unit::times: return "times";
    case setting_unit::per_view_unit: return "per view unit";
    case setting_unit::pictures_per_step: return "pictures per step";
    case setting_unit::particles: return "particles";
  }
  return "";
}

std::string value_text(const setting_row& row) {
  switch (row.kind) {
    case setting_kind::real: return "number";
    case setting_kind::whole: return "whole number";
    case setting_kind::flag: return "0 or 1";
    case setting_kind::texture: return "text in double quotes";
    case setting_kind::colours: return "a `<color_map>` block";
    case setting_kind::sizes: return "a `<size_map>` block";
    case setting_kind::path: return "a `<path>` or `<path_keys>` block";
    case setting_kind::choice: {
      std::string names;
      for (const char* name : row.choices) {
        names += (names.empty() ? "" : ", ") + std::string("`\"") + name + "\"`";
      }
      return names;
    }
  }
  return "";
}

// For a choice, `value` is an index into the row's choices and must lie within them. Otherwise it
// is a number, with degrees added for an angle other than zero: 1.5707963 gives 1.5708 (90°).
std::string shown(const setting_row& row, double value) {
  if (row.kind == setting_kind::choice) return std::string("`\"") + row.choices[std::size_t(value)] + "\"`";
  std::string text = number_text(value);
  // Degrees as the editor shows them.
  if (row.unit == setting_unit::radians && value != 0)
    text += " (" + number_text(value * degrees_per_radian) + "°)";
  return text;
}

// The first four kinds have fixed texts that are not read from the row, so a change of those
// defaults must be made here by hand. For the rest, a default value takes precedence over a
// followed key; a row that follows key "a" with factor 0.5 reads = `a` × 0.5.
std::string default_text(const setting_row& row) {
  switch (row.kind) {
    case setting_kind::texture: return "`\"particle_images\\particle8.rgb\"`";
    case setting_kind::colours: return "the three points of the default effect";
    case setting_kind::sizes: return "absent";
    case setting_kind::path: return "absent";
    default: break;
  }
  if (row.default_value) return shown(row, *row.default_value);
  if (!row.follows) return "absent";
  std::string text = std::string("= `") + row.follows + "`";
  if (row.follow_factor != 1) text += " × " + number_text(row.follow_factor);
  return text;
}

std::string range_text(const setting_row& row) {
  // The cell stays blank for a row without `get`, and for choices and flags, whose Value cell
  // already lists what is allowed.
  if (!row.get || row.kind == setting_kind::choice || row.kind == setting_kind::flag) return "";
  // Both limits convert to double exactly, so the equality tests below can recognise a type's own
  // ends.
  const double any_float = std::numeric_limits<float>::max();
  const double any_int = std::numeric_limits<std::int32_t>::max();
  // The ends of the number types, not of the setting.
  const bool unbounded_low = row.lowest == -any_int - 1 || row.lowest == -any_float;
  const bool unbounded_high = row.highest == any_int || row.highest == any_float;
  if (unbounded_low && unbounded_high) return row.highest >= any_float ? "any" : "any whole number";
  if (unbounded_high) return number_text(row.lowest) + " or more";
  return number_text(row.lowest) + " to " + number_text(row.highest);
}

}  // namespace

std::string settings_markdown() {
  std::ostringstream out;
  out << "| Key | Value | Unit | Default | Range | Meaning |\n";
  out << "|---|---|---|---|---|---|\n";
  for (const setting_row& row : setting_table()) {
    out << "| `" << row.key << "` | " << value_text(row) << " | " << unit_text(row.unit) << " | "
        << default_text(row) << " | " << range_text(row) << " | " << row.hint
        << (row.always_written ? "; always written" : "") << " |\n";
  }
  return out.str();
}

}  // namespace brismere
