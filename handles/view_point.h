#pragma once

namespace brismere {

// A point of the view in view units, the units particles move in: the
// 8x6 zoom shows x from -4 to 4 and y from -3 to 3, y up.
struct view_point {
  double x = 0;
  double y = 0;
};

}  // namespace brismere
