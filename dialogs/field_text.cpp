/*
 * Formats numbers for text fields and refreshes a field without disturbing what the user typed.
 * Each show function first leaves a modified field alone, then parses the text and compares it
 * with the value in force, and rewrites it only when they differ.
 */
#include "dialogs/field_text.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>

#include <wx/textctrl.h>

#include "runtime/numeric_entry.h"

namespace brismere {

namespace {

std::string typed_text(const wxTextCtrl& field) { return field.GetValue().utf8_string(); }

}  // namespace

std::ostringstream classic_text_stream() {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  return out;
}

std::string two_decimals_text(double value) {
  std::ostringstream out = classic_text_stream();
  out << std::fixed << std::setprecision(2) << value;
  return out.str();
}

std::string whole_number_text(int value) {
  std::ostringstream out = classic_text_stream();
  out << value;
  return out.str();
}

int truncated_to_int(float value) {
  if (std::isnan(value)) return 0;
  // Both limits are exact as doubles, so the comparisons are exact too.
  const double truncated = std::trunc(double(value));
  // Float has no 2147483647; the nearest is 2147483648, which lands here and saturates instead of
  // overflowing the conversion.
  if (truncated <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (truncated >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(truncated);
}

bool is_being_typed_in(const wxTextCtrl& field) { return field.IsModified(); }

namespace {

void show_text(wxTextCtrl& field, const std::string& text) {
  // ChangeValue sends no text event, so a refresh is not mistaken for typing. DiscardEdits then
  // marks the field as unmodified, which is_being_typed_in relies on.
  if (typed_text(field) != text) field.ChangeValue(text);
  field.DiscardEdits();
}

float as_typed(float typed) { return typed; }

}  // namespace

void show_int_value(wxTextCtrl& field, int in_force) {
  if (is_being_typed_in(field) || parse_int_text(typed_text(field)) == in_force) return;
  show_text(field, whole_number_text(in_force));
}

void show_float_value(wxTextCtrl& field, float in_force) {
  show_float_value(field, in_force, in_force, as_typed);
}

void show_float_value(wxTextCtrl& field, float in_force, double shown,
                      float (*from_typed)(float typed)) {
  if (is_being_typed_in(field)) return;
  const std::optional<float> typed = parse_float_text(typed_text(field));
  // Compared as values, not as texts: a committed "0.123" stays, although two decimals would show
  // it as "0.12".
  if (typed && from_typed(*typed) == in_force) return;
  show_text(field, two_decimals_text(shown));
}

}  // namespace brismere
