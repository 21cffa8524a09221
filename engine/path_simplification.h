#pragma once

#include "engine/emitter_path.h"

namespace brismere {

// A pixel of the editor's first view: the default zoom shows 8 view units
// across its 640 pixels. A recorded path simplified within it looks the same.
inline constexpr double pixel_at_default_zoom = 8.0 / 640.0;

// `raw` with fewer bends: straight stretches, evenly by step, between kept
// places of `raw`, chosen (Ramer-Douglas-Peucker, measuring each step's
// place against where the stretch puts it at that step) so that at every
// step the result stands within `tolerance` view units of `raw`. One place
// a step as before, so that it replays like any path; its file holds only
// the kept places (keys_of_path).
emitter_path simplified_path(const emitter_path& raw, double tolerance);

}  // namespace brismere
