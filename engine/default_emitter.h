#pragma once

#include "engine/color_map.h"
#include "engine/standard_emitter.h"

namespace brismere {

// The texture of the default emitter, relative to the working directory. One
// backslash: the name is also the cache key and the value emitter files hold.
inline constexpr char default_texture_file[] = "particle_images\\particle8.rgb";

// White and translucent at birth, magenta at 30 % of the life, faint blue at
// the end.
color_map default_color_map();

// The configuration the program starts with and an import starts from:
// 2 particles per step living 120 steps, pushed along +x, with the default
// texture's name (and texture 0 until whoever draws it loads it).
standard_emitter make_default_emitter();

}  // namespace brismere
