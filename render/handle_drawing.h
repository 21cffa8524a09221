#pragma once

#include "handles/handle_layout.h"
#include "handles/path_marks.h"

namespace brismere {

// Draws the handles over a frame already drawn in the current context, in
// the frame's projection (view units): the shape's outline and the launch
// cone faintly, the force's arrow and the emitter's cross brightly, each in
// a colour of its own with a dark edge so that it shows over any particle.
// `pixel` is the size of one pixel in view units, which the marks' sizes
// follow so that they stay the same on the screen at every zoom. Leaves the
// enable state, the line width and the current colour as it found them.
void draw_handles(const handle_layout& layout, double pixel);

// Draws the emitter's path as a thin line with a dot on the emitter's place,
// as draw_handles draws its marks.
void draw_path(const path_marks& marks, double pixel);

}  // namespace brismere
