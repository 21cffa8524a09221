#pragma once

#include <optional>
#include <string>

#include "engine/setting_table.h"

namespace brismere {

// How the editors show a numeric setting and take one typed: in the unit
// they show it in (degrees for angles, kept in radians), with full stops
// whatever the user's locale, and with one rule for what a setting takes
// (setting_table.h: its kind and range), so that every editor refuses the
// same texts for the same reasons.

// The value in the unit the editors show it in.
double shown_value(const setting_row& row, double stored);
double stored_value(const setting_row& row, double shown);

// The shown value as a field shows it: whole numbers as they are, other
// numbers to six significant digits ("0.5", "3.14159", "180").
std::string setting_text(const setting_row& row, double stored);

// The unit after a field: "steps", "°", "per step", "units" ...; empty for
// plain numbers. Something counted per step reads "°/step", "pictures/step":
// the units share one narrow column beside the fields.
const char* unit_label(const setting_row& row);

// For settings counted in steps, what they come to at 60 steps a second
// ("2 s"); empty for other settings.
std::string seconds_text(const setting_row& row, double stored);

// What a text typed into a setting's field comes to: the stored value, or,
// when the setting cannot take it, why not, in words for a tooltip or a
// status line ("Lifespan takes whole numbers", "Fill takes 0 to 1").
struct typed_setting {
  std::optional<double> value;
  std::string refusal;
};
typed_setting value_from_text(const setting_row& row, const std::string& text);

}  // namespace brismere
