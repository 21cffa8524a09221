#pragma once

#include "engine/setting_table.h"

namespace brismere {

// How far a drag on a field's label or a turn of the mouse wheel moves a
// number, in the unit the field shows it in (degrees for angles). A step
// suits the value's size, so that growth (0.0045) and lifespan (120) both
// move at a pace a hand can follow; it is taken at the start of a drag and
// kept for all of it, so that a drag moves the value evenly.

enum class step_pace : std::uint8_t { normal, fine, coarse };

// The step at the shown value `shown`: 1 for whole numbers and angles, one
// hundredth of the value's order of magnitude for the others (0.01 at 0.5).
// Fine is a tenth of it, coarse ten times it; a whole number moves by whole
// steps all the same (stepped_value rounds), ten pixels to one when fine.
double step_size(const setting_row& row, double shown, step_pace pace);

// The stored value `steps` steps of `step` away from the shown value
// `shown`, rounded to a step below one so that a drag gives 0.52, never
// 0.52000000001, and kept to what the row accepts.
double stepped_value(const setting_row& row, double shown, double step, double steps);

}  // namespace brismere
