#pragma once

#include <ostream>

#include "engine/color_map.h"
#include "engine/standard_emitter.h"

namespace brismere {

// Writes the emitter block of an emitter file: its parameters, texture file
// name and colour map, one entry a line; the lifespan only when it is not the
// default one. Numbers have six significant digits
// (exponent form below 0.0001 and from 1000000 up) and full stops whatever the
// stream's locale; the stream's own settings are restored afterwards. Stream
// failures are left for the caller to check.
void write_standard_emitter(std::ostream& out, const standard_emitter& emitter);

// Writes the "<color_map>" block: one line "key :: ( r , g , b , a )" a point.
std::ostream& write_color_map(std::ostream& out, const color_map& map);

}  // namespace brismere
