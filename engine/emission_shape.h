#pragma once

#include "engine/emitter_settings.h"

namespace brismere {

// An offset from the emitter's position, in view units.
struct shape_offset {
  double x = 0;
  double y = 0;
};

// Where in the emission shape a particle is born, given two fractions in
// [0, 1] (the birth's second and third draws): "point" is the 0.1 x 0.1
// square above and to the right of the position, as every effect has always
// had it; a line of shape_width, a rectangle or an ellipse of shape_width x
// shape_height centred on the position, turned by shape_angle. A filled
// rectangle or ellipse is covered evenly by area, an outline evenly by its
// length (the ellipse's by angle), and a band of shape_fill evenly by area.
shape_offset place_in_shape(const emitter_settings& settings, double across, double up);

}  // namespace brismere
