/*
 * Works out how far one step moves a shown number, then applies steps to it and returns the stored
 * value within the row's limits.
 */
#include "inspector/drag_step.h"

#include <algorithm>
#include <cmath>

#include "runtime/setting_text.h"

namespace brismere {

namespace {

bool counts_whole(const setting_row& row) {
  return row.kind != setting_kind::real || row.unit == setting_unit::radians ||
         row.unit == setting_unit::radians_per_step;
}

}  // namespace

double step_size(const setting_row& row, double shown, step_pace pace) {
  const double pace_factor = pace == step_pace::fine ? 0.1 : pace == step_pace::coarse ? 10 : 1;
  if (counts_whole(row)) return pace_factor;
  const double magnitude = std::abs(shown);
  // The order is rounded, not floored: at normal pace 120 gives 2 and a step of 1, 0.0045 gives -2
  // and a step of 0.0001. Zero has no finite logarithm and takes -1, a step of 0.001.
  const double order =
      magnitude > 0 && std::isfinite(magnitude) ? std::round(std::log10(magnitude)) : -1;
  return std::pow(10.0, std::clamp(order, -6.0, 6.0) - 2) * pace_factor;
}

double stepped_value(const setting_row& row, double shown, double step, double steps) {
  // Divided by the inverse of a step below one (100, not 0.01, is exact), so
  // that the result is the decimal nearest the double.
  const double target = shown + step * steps;
  double moved = step < 1 ? std::round(target * std::round(1 / step)) / std::round(1 / step)
                          : target;
  if (row.kind != setting_kind::real) moved = std::round(moved);
  const double stored = stored_value(row, moved);
  // The clamp would let NaN through, so the shown value is kept instead.
  if (!std::isfinite(stored)) return std::clamp(stored_value(row, shown), row.lowest, row.highest);
  return std::clamp(stored, row.lowest, row.highest);
}

}  // namespace brismere
