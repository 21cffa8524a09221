#pragma once

#include <ostream>

#include "engine/color_map.h"
#include "engine/emitter_path.h"
#include "engine/emitter_settings.h"
#include "engine/size_curve.h"

namespace brismere {

// Writes the emitter block of an emitter file, one entry a line in the order
// of the setting table: the first files' settings always, every other
// setting only when it is not at its default, so that a default effect's
// file is what it always was and older readers, which skip keys they do not
// know, read what they know. Choices and the texture name are quoted.
// Numbers have six significant digits (exponent form below 0.0001 and from
// 1000000 up) and full stops whatever the stream's locale; the stream's own
// settings are restored afterwards. Stream failures are left for the caller
// to check.
void write_standard_emitter(std::ostream& out, const emitter_settings& emitter);

// A number as a written file holds it: what the reader gives back after the
// writer's six significant digits. Values that come from a gesture (a drag,
// the mouse wheel) are kept so, so that the effect saved and opened again
// plays bit for bit as the one that was shown.
float as_written(float number);

// Writes the "<color_map>" block: one line "key :: ( r , g , b , a )" a point.
std::ostream& write_color_map(std::ostream& out, const color_map& map);

// Writes the "<size_map>" block: one line "key :: factor" a point.
std::ostream& write_size_map(std::ostream& out, const size_curve& sizes);

// Writes the path: a "<path>" block, one line "x y" a step, or, where the
// path runs straight for long stretches (a simplified one), the shorter
// "<path_keys>" block, one line "step x y" a key (keys_of_path), which
// gives it back bit for bit.
std::ostream& write_path(std::ostream& out, const emitter_path& path);

}  // namespace brismere
