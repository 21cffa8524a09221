#pragma once

namespace brismere {

// The part of the scene a picture shows, in scene units (y up).
struct view_box {
  double left = 0;
  double right = 0;
  double bottom = 0;
  double top = 0;

  double width() const { return right - left; }
  double height() const { return top - bottom; }
};

// The 4:3 box around the scene's origin that a zoom of `view_width` view
// units shows ("8x6" for 8).
view_box zoom_box(double view_width);

// The box a picture of `width` x `height` pixels shows of a zoom's box so
// that its pixels are square: the zoom's box fits inside it, centred, and the
// picture's longer side shows more of the scene around it. A round particle
// then stays round in any window or frame shape. A picture with no area shows
// the zoom's box.
view_box fitted_view(const view_box& zoom, int width, int height);

}  // namespace brismere
