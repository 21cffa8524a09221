#pragma once

#include <string>

#include "engine/color_point.h"

namespace brismere {

// One row of the colour map editor's list, as printf would write it with
// "%#03.2f :: (%03d , %03d , %03d, %03d)" from the key and the components
// truncated toward zero, but with a full stop whatever the user's locale:
// (0.3; 255, 0, 255, 140) reads "0.30 :: (255 , 000 , 255, 140)".
std::string color_point_row_text(const color_point& point);

}  // namespace brismere
