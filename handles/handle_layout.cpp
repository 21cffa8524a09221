#include "handles/handle_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/emission_shape.h"

namespace brismere {

namespace {

constexpr double full_turn = 6.283185307179586;
// Enough corners that an ellipse or an arc looks round at any zoom.
constexpr int round_corners = 48;

view_point away(view_point from, double angle, double length) {
  return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

std::vector<view_point> cone_outline(const emitter_settings& settings, view_point emitter) {
  const double spread = std::clamp(double(settings.spread), 0.0, full_turn);
  const double first = double(settings.launch_dir) - spread / 2;
  std::vector<view_point> outline{emitter};
  const int corners = std::max(1, int(std::ceil(round_corners * spread / full_turn)));
  for (int i = 0; i <= corners; ++i) {
    outline.push_back(away(emitter, first + spread * i / corners, launch_ray_length));
  }
  outline.push_back(emitter);
  return outline;
}

// The shape's outline as place_in_shape places births on it: the fractions
// (across, up) of its edge, offset from the emitter.
std::vector<view_point> shape_outline(const emitter_settings& settings, view_point emitter) {
  emitter_settings outline = settings;
  outline.shape_fill = 0;
  std::vector<std::pair<double, double>> fractions;
  switch (settings.shape) {
    case emission_shape::line:
      fractions = {{0, 0}, {1, 0}};
      break;
    case emission_shape::ellipse:
      for (int i = 0; i <= round_corners; ++i) fractions.push_back({double(i) / round_corners, 1});
      break;
    case emission_shape::point:
    case emission_shape::rectangle:
      // Filled, so that both fractions are the corner's own.
      outline.shape_fill = 1;
      fractions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
      break;
  }
  std::vector<view_point> points;
  for (const auto& [across, up] : fractions) {
    const shape_offset offset = place_in_shape(outline, across, up);
    points.push_back({emitter.x + offset.x, emitter.y + offset.y});
  }
  return points;
}

}  // namespace

handle_layout layout_of(const emitter_settings& settings) {
  handle_layout layout;
  layout.emitter = {settings.position.x, settings.position.y};
  // The force on every particle is -(cos dir, sin dir) times g.
  const double force = force_arrow_scale * double(settings.g);
  layout.force_tip = {layout.emitter.x - force * std::cos(double(settings.dir)),
                      layout.emitter.y - force * std::sin(double(settings.dir))};
  layout.launch_tip = away(layout.emitter, settings.launch_dir, launch_ray_length);
  layout.launch_cone = cone_outline(settings, layout.emitter);
  layout.shape_outline = shape_outline(settings, layout.emitter);
  return layout;
}

}  // namespace brismere
