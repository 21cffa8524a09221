#pragma once

#include <string>

#include "engine/emitter_settings.h"
#include "handles/handle_layout.h"
#include "handles/view_point.h"

namespace brismere {

// The handles that a drag changes settings with.
enum class handle_kind { none, emitter, force, launch };

// The handle within `reach` view units of `point`, the nearest one when
// several are; the emitter's cross before the tips it shares a place with,
// so that the emitter can always be moved. None when no handle is that near.
handle_kind handle_at(const handle_layout& layout, view_point point, double reach);

// The name of the one edit a drag of `handle` makes ("Move Emitter").
std::string drag_edit_name(handle_kind handle);

// A drag of one handle: grabbed at a point, then moved. The handle keeps
// its distance from the mouse that grabbed it, so that it never jumps to the
// mouse when the drag starts.
class handle_drag {
 public:
  handle_drag(handle_kind handle, const handle_layout& layout, view_point grabbed_at);

  handle_kind handle() const { return handle_; }

  // Gives `settings` what the handle stands for with the mouse at `mouse`:
  // the emitter's position; the force's direction and strength (the tip's
  // way and distance from the emitter); the launch cone's direction.
  void move_to(view_point mouse, emitter_settings& settings) const;

  // Where the handle goes with the mouse at `mouse`.
  view_point place_for(view_point mouse) const;

 private:
  handle_kind handle_;
  // The handle's place less the mouse's when it was grabbed.
  view_point offset_;
};

}  // namespace brismere
