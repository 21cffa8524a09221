#pragma once

#include <cstddef>

#include "brismere/runtime.h"
#include "engine/particle.h"
#include "engine/particle_look.h"

namespace brismere {

// `count` particles from `in` as the records a game draws them from, into
// `out`: turned and showing their flipbook pictures exactly as the editor
// draws them (quad_of).
void write_drawn_records(const particle* in, std::size_t count, const particle_look& look,
                         drawn_particle* out);

}  // namespace brismere
