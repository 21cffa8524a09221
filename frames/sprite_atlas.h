#pragma once

#include <string>

#include "frames/sheet_layout.h"

namespace brismere {

// The sheet's atlas in the JSON "hash" layout that web and game engines load
// directly: "frames" maps each frame's name to its rectangle on the sheet
// (untrimmed, unrotated) and its duration in milliseconds; "meta" names the
// sheet's image file, its size and pixel format. `steps_per_frame` steps at
// 60 steps a second give the duration. The text is the same byte for byte
// for the same arguments.
std::string sprite_atlas_json(const sheet_layout& layout, const std::string& image_name,
                              int steps_per_frame);

}  // namespace brismere
