#pragma once

#include "handles/view_point.h"
#include "engine/view_box.h"

namespace brismere {

// The point of the view under the middle of a pixel of a view `width` x
// `height` pixels drawn with the projection `box`; pixels count from the
// top left, as the window system gives the mouse's place. The mouse is
// mapped through the projection the view draws with, so that what is under
// it is what it takes.
inline view_point view_point_at(const view_box& box, double width, double height, double x,
                                double y) {
  return {box.left + (x + 0.5) / width * (box.right - box.left),
          box.top - (y + 0.5) / height * (box.top - box.bottom)};
}

// How many view units one pixel across is.
inline double pixel_in_view(const view_box& box, double width) {
  return (box.right - box.left) / width;
}

}  // namespace brismere
