/*
 * Turns mouse positions into changes of an emitter's settings. handle_at picks what the mouse is
 * on, a handle_drag made for that handle remembers the grab's offset, and move_to then writes the
 * settings the handle controls. Each move is worked out from the current mouse position and the
 * fixed offset, not from the last move, so repeated moves add up no error.
 */
#include "handles/handle_drag.h"

#include <cmath>

#include "runtime/emitter_writer.h"

namespace brismere {

namespace {

constexpr double full_turn = 6.283185307179586;

double distance(view_point a, view_point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The angle of (x, y) from 0 up to a full turn, as the editors show angles.
float angle_of(double x, double y) {
  // atan2 gives -pi to pi; a negative angle is moved up by a turn, so -1.571 becomes 4.712.
  const double angle = std::atan2(y, x);
  return float(angle < 0 ? angle + full_turn : angle);
}

view_point place_of(handle_kind handle, const handle_layout& layout) {
  switch (handle) {
    case handle_kind::force: return layout.force_tip;
    case handle_kind::launch: return layout.launch_tip;
    case handle_kind::emitter:
    case handle_kind::none: break;
  }
  return layout.emitter;
}

}  // namespace

handle_kind handle_at(const handle_layout& layout, view_point point, double reach) {
  // The emitter wins outright within reach, even when a tip is closer to the point.
  if (distance(layout.emitter, point) <= reach) return handle_kind::emitter;
  handle_kind nearest = handle_kind::none;
  double nearest_distance = reach;
  for (handle_kind tip : {handle_kind::force, handle_kind::launch}) {
    const double d = distance(place_of(tip, layout), point);
    // On a tie the later tip, launch, is taken; a point exactly at reach still counts.
    if (d <= nearest_distance) {
      nearest = tip;
      nearest_distance = d;
    }
  }
  return nearest;
}

std::string drag_edit_name(handle_kind handle) {
  switch (handle) {
    case handle_kind::emitter: return "Move Emitter";
    case handle_kind::force: return "Change Force";
    case handle_kind::launch: return "Change Launch Direction";
    case handle_kind::none: break;
  }
  return {};
}

handle_drag::handle_drag(handle_kind handle, const handle_layout& layout, view_point grabbed_at)
    : handle_(handle) {
  const view_point place = place_of(handle, layout);
  // Grabbed at x 103 with its place at 100, the handle keeps an offset of -3, so it doesn't jump
  // to the mouse.
  offset_ = {place.x - grabbed_at.x, place.y - grabbed_at.y};
}

view_point handle_drag::place_for(view_point mouse) const {
  return {mouse.x + offset_.x, mouse.y + offset_.y};
}

void handle_drag::move_to(view_point mouse, emitter_settings& settings) const {
  const view_point to = place_for(mouse);
  const double from_x = to.x - settings.position.x;
  const double from_y = to.y - settings.position.y;
  switch (handle_) {
    case handle_kind::emitter:
      settings.position.x = as_written(float(to.x));
      settings.position.y = as_written(float(to.y));
      break;
    case handle_kind::force:
      // The force pushes along -(cos dir, sin dir): dir points away from the tip.
      settings.dir = as_written(angle_of(-from_x, -from_y));
      // A tip 30 across and 40 down is 50 away, so g is 50 / force_arrow_scale; on the emitter
      // itself g is 0.
      settings.g = as_written(float(std::hypot(from_x, from_y) / force_arrow_scale));
      break;
    case handle_kind::launch:
      // A drag onto the emitter itself has no direction; the cone keeps its own.
      if (from_x != 0 || from_y != 0) settings.launch_dir = as_written(angle_of(from_x, from_y));
      break;
    case handle_kind::none:
      break;
  }
}

}  // namespace brismere
