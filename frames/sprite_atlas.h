#pragma once

#include <string>

#include "engine/emitter_settings.h"
#include "frames/sheet_layout.h"

namespace brismere {

// The sheet's atlas in the JSON "hash" layout that web and game engines load
// directly: "frames" maps each frame's name to its rectangle on the sheet
// (untrimmed, unrotated) and its duration in milliseconds; "meta" names the
// sheet's image file, its size and pixel format, and for an additive
// effect `"blend":"add"`: its frames hold light to be added to what is
// beneath them (see additive_light_pixels); without it they are laid over it
// with straight alpha. `steps_per_frame` steps at 60 steps a second give the
// duration. The text is the same byte for byte for the same arguments.
std::string sprite_atlas_json(const sheet_layout& layout, const std::string& image_name,
                              int steps_per_frame, particle_blend blend);

}  // namespace brismere
