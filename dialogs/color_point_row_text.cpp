#include "dialogs/color_point_row_text.h"

#include <iomanip>

#include "dialogs/field_text.h"

namespace brismere {

namespace {

// "%03d": zero-padded to three characters, the sign counting as one (-05).
std::string padded_component(float component) {
  std::ostringstream out = classic_text_stream();
  out << std::internal << std::setfill('0') << std::setw(3) << truncated_to_int(component);
  return out.str();
}

}  // namespace

std::string color_point_row_text(const color_point& point) {
  // With two decimals the key is always wider than three characters, so the
  // width and '#' of "%#03.2f" never change it.
  return two_decimals_text(point.key) + " :: (" + padded_component(point.color.r) + " , " +
         padded_component(point.color.g) + " , " + padded_component(point.color.b) + ", " +
         padded_component(point.color.a) + ")";
}

}  // namespace brismere
