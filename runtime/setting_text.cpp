/*
 * Turns a setting's stored number into the text a user sees, and typed text back into a stored
 * number or a message saying what the setting takes. The row decides both ways: its unit says
 * whether radians are shown as degrees, and its kind and bounds say what is accepted. Numbers are
 * written in the classic locale, so the decimal sign is a full stop for every user.
 */
#include "runtime/setting_text.h"

#include <cctype>
#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "engine/emission_timing.h"
#include "runtime/numeric_entry.h"

namespace brismere {

namespace {

constexpr double degrees_per_radian = 57.29577951308232;

bool shown_in_degrees(const setting_row& row) {
  return row.unit == setting_unit::radians || row.unit == setting_unit::radians_per_step;
}

std::ostringstream classic_stream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

std::string number_text(double value) {
  std::ostringstream out = classic_stream();
  // Whole values skip the stream's six significant digits, which would turn 1234567 into
  // 1.23457e+06. The bound keeps the cast within range and sends infinity to the other branch.
  if (std::floor(value) == value && std::abs(value) < 1e15) {
    out << static_cast<long long>(value);
  } else {
    out << std::setprecision(6) << value;
  }
  return out.str();
}

// The range in the unit shown, as words: " from 0 to 1", " of 0 or more",
// nothing for any number of the kind.
std::string range_words(const setting_row& row) {
  const double any_float = std::numeric_limits<float>::max();
  const double any_int = std::numeric_limits<std::int32_t>::max();
  // Open ends are recognised on the stored bounds, before conversion: a type's limit turned into
  // degrees would no longer equal it.
  const bool low_open = row.lowest == -any_int - 1 || row.lowest == -any_float;
  const bool high_open = row.highest == any_int || row.highest == any_float;
  const double low = shown_value(row, row.lowest);
  const double high = shown_value(row, row.highest);
  if (low_open && high_open) return "";
  if (high_open) return " of " + number_text(low) + " or more";
  if (low_open) return " of " + number_text(high) + " or less";
  return " from " + number_text(low) + " to " + number_text(high);
}

// "whole numbers from 0 to 1", "numbers".
std::string what_it_takes(const setting_row& row) {
  return (row.kind == setting_kind::real ? "numbers" : "whole numbers") + range_words(row);
}

std::string trimmed(const std::string& text) {
  // The cast matters: isspace is undefined for a negative char, which a byte of non-ASCII text can
  // be.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && blank(text[first])) ++first;
  while (last > first && blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

}  // namespace

double shown_value(const setting_row& row, double stored) {
  return shown_in_degrees(row) ? stored * degrees_per_radian : stored;
}

double stored_value(const setting_row& row, double shown) {
  return shown_in_degrees(row) ? shown / degrees_per_radian : shown;
}

std::string setting_text(const setting_row& row, double stored) {
  return number_text(shown_value(row, stored));
}

const char* unit_label(const setting_row& row) {
  // There is no default case, so a compiler can warn when a new unit lacks a label; the return
  // below covers values outside the enumeration.
  switch (row.unit) {
    case setting_unit::none: return "";
    case setting_unit::steps: return "steps";
    case setting_unit::radians: return "\u00b0";
    case setting_unit::radians_per_step: return "\u00b0/step";
    case setting_unit::view_units: return "units";
    case setting_unit::per_step: return "per step";
    case setting_unit::per_second: return "per second";
    case setting_unit::fraction: return "";
    case setting_unit::times: return "\u00d7";
    case setting_unit::pictures_per_step: return "pictures/step";
    case setting_unit::particles: return "particles";
    case setting_unit::per_view_unit: return "per unit";
  }
  return "";
}

std::string seconds_text(const setting_row& row, double stored) {
  if (row.unit != setting_unit::steps) return "";
  std::ostringstream out = classic_stream();
  // Always two decimals: a stored value of twice steps_per_second reads "2.00 s".
  out << std::fixed << std::setprecision(2) << stored / steps_per_second << " s";
  return out.str();
}

// The result holds either a value with an empty message, or no value and the message to show.
typed_setting value_from_text(const setting_row& row, const std::string& text) {
  const std::string typed = trimmed(text);
  const std::string label = row.label;
  if (typed.empty()) return {std::nullopt, label + " needs a number"};
  const bool whole = row.kind != setting_kind::real;
  std::optional<double> shown;
  // The shape is checked before reading because the stream would take the 12 from "12px" and
  // ignore the rest.
  if (whole && is_int_text(typed)) {
    // Read wider than an int, so 3000000000 still arrives as a number and is judged by the row's
    // range.
    if (const std::optional<long long> number = whole_in_text(typed)) shown = double(*number);
  } else if (!whole && is_float_text(typed)) {
    if (const std::optional<float> number = float_in_text(typed)) shown = *number;
  }
  // Also reached by text that passes the shape check but yields no number, such as a lone "-" or
  // digits too many for the type.
  if (!shown) {
    return {std::nullopt, "\u201c" + typed + "\u201d is not " +
                              (whole ? "a whole number: " : "a number: ") + label + " takes " +
                              what_it_takes(row)};
  }
  // The range check works on the stored unit, so 180 typed for an angle in degrees is first turned
  // into about 3.14159.
  const double value = whole ? *shown : stored_value(row, *shown);
  if (!accepts(row, value)) return {std::nullopt, label + " takes " + what_it_takes(row)};
  return {value, ""};
}

}  // namespace brismere
