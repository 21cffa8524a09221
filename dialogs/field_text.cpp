#include "dialogs/field_text.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>

#include <wx/textctrl.h>

#include "runtime/numeric_entry.h"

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
  if (truncated <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (truncated >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return int(truncated);
}

std::optional<float> commit_float_field(wxTextCtrl& field, double in_force) {
  std::optional<float> number = parse_float_text(typed_text(field));
  if (!number) field.ChangeValue(two_decimals_text(in_force));
  return number;
}

std::optional<int> commit_int_field(wxTextCtrl& field, int in_force) {
  std::optional<int> number = parse_int_text(typed_text(field));
  if (!number) field.ChangeValue(whole_number_text(in_force));
  return number;
}
