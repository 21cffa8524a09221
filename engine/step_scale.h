#pragma once

namespace brismere {

// Turns the user-facing force and launch speed into per-step amounts: the
// simulation has no time in seconds, it advances one step per drawn frame.
constexpr float step_scale = 0.005f;

}  // namespace brismere
