/*
 * Computes boxes in scene units: a 4:3 one around the origin from a zoom width, and one with a
 * picture's proportions around a given box's own centre.
 */
#include "engine/view_box.h"

namespace brismere {

view_box zoom_box(double view_width) {
  const double half_width = view_width / 2;
  const double half_height = view_width * 3 / 8;
  return {-half_width, half_width, -half_height, half_height};
}

view_box fitted_view(const view_box& zoom, int width, int height) {
  if (width <= 0 || height <= 0 || zoom.width() <= 0 || zoom.height() <= 0) return zoom;
  const double x_centre = (zoom.left + zoom.right) / 2;
  const double y_centre = (zoom.bottom + zoom.top) / 2;
  // Scene units per pixel: the larger of the two, so that both sides fit.
  const double x_units = zoom.width() / width;
  const double y_units = zoom.height() / height;
  // An 8x6 zoom in an 800x300 picture needs 0.01 units a pixel across but 0.02 up; 0.02 wins and
  // gives a 16x6 box.
  const double units = x_units > y_units ? x_units : y_units;
  const double half_width = units * width / 2;
  const double half_height = units * height / 2;
  return {x_centre - half_width, x_centre + half_width, y_centre - half_height,
          y_centre + half_height};
}

}  // namespace brismere
