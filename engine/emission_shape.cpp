#include "engine/emission_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brismere {

namespace {

// The side of the square every effect's particles were born in.
constexpr double point_square = 0.1;
constexpr double full_turn = 6.283185307179586;

// An axis-aligned strip of a rectangular band, centred coordinates.
struct strip {
  double left, bottom, width, height;
  // How much of the band it is: its area, or its length for an outline.
  double weight;
  // Whether the fraction along it runs across (x) or up (y).
  bool runs_across;
};

shape_offset turned(shape_offset offset, double angle) {
  if (angle == 0) return offset;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

double clamped_fill(float fill) {
  if (!(fill > 0)) return 0;
  return fill < 1 ? fill : 1;
}

// The band between the rectangle and the same rectangle scaled by `inner`
// about its centre: two full-width strips at the top and bottom, two at the
// sides between them. An outline (inner 1) weighs its sides by length.
shape_offset in_rectangle_band(double width, double height, double inner, double along,
                               double across) {
  const double cap = height * (1 - inner) / 2;
  const double side = width * (1 - inner) / 2;
  const double side_height = height * inner;
  const bool outline = inner >= 1;
  const std::array<strip, 4> strips = {{
      {-width / 2, height / 2 - cap, width, cap, outline ? width : width * cap, true},
      {-width / 2, -height / 2, width, cap, outline ? width : width * cap, true},
      {-width / 2, -side_height / 2, side, side_height, outline ? side_height : side * side_height,
       false},
      {width / 2 - side, -side_height / 2, side, side_height,
       outline ? side_height : side * side_height, false},
  }};
  double total = 0;
  for (const strip& s : strips) total += s.weight;
  if (!(total > 0)) return {};
  double at = along * total;
  for (std::size_t i = 0; i < strips.size(); ++i) {
    const strip& s = strips[i];
    if (at > s.weight && i + 1 < strips.size()) {
      at -= s.weight;
      continue;
    }
    const double fraction = s.weight > 0 ? std::min(at / s.weight, 1.0) : 0;
    if (s.runs_across) return {s.left + fraction * s.width, s.bottom + across * s.height};
    return {s.left + across * s.width, s.bottom + fraction * s.height};
  }
  return {};
}

shape_offset in_ellipse_band(double width, double height, double inner, double around,
                             double out) {
  // Evenly by area: the square of the radius is spread evenly between the
  // inner edge's and the outer edge's.
  const double radius = std::sqrt(inner * inner + out * (1 - inner * inner));
  const double angle = around * full_turn;
  return {radius * std::cos(angle) * width / 2, radius * std::sin(angle) * height / 2};
}

}  // namespace

shape_offset place_in_shape(const emitter_settings& settings, double across, double up) {
  const double width = settings.shape_width;
  const double height = settings.shape_height;
  const double inner = 1 - clamped_fill(settings.shape_fill);
  switch (settings.shape) {
    case emission_shape::point:
      return {across * point_square, up * point_square};
    case emission_shape::line:
      return turned({(across - 0.5) * width, 0}, settings.shape_angle);
    case emission_shape::rectangle:
      if (inner <= 0) return turned({(across - 0.5) * width, (up - 0.5) * height}, settings.shape_angle);
      return turned(in_rectangle_band(width, height, inner, across, up), settings.shape_angle);
    case emission_shape::ellipse:
      return turned(in_ellipse_band(width, height, inner, across, up), settings.shape_angle);
  }
  return {across * point_square, up * point_square};
}

}  // namespace brismere
