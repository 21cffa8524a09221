#pragma once

#include <cstddef>

#include "engine/emitter_motion.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"

namespace brismere {

// Appends `count` new particles to the emitter. Each birth draws, in this
// order, so that every effect replays exactly:
//   1. the launch angle within the cone,
//   2. the place in the shape, up (the second fraction),
//   3. the place in the shape, across (the first fraction);
// then, only for the settings that are not at their defaults,
//   4. the speed, when speed_max differs from speed,
//   5. the lifespan, when lifespan_max differs from lifespan,
//   6. the start size, when size_max differs from size,
//   7. the start angle, when rotation_max differs from rotation,
//   8. the spin, when spin_max differs from spin,
//   9. the picture, in the "random" flipbook mode with more than one picture.
// With every newer setting at its default a birth is exactly what it has
// always been: three draws, the 0.1 square, a 0.2 square sprite.
// Births are spread evenly along the step's segment by their index: the
// n-th of `count` at (n + 1) / count of the way, so the last is where the
// emitter ends the step; an emitter that stays puts every birth at its
// position as always.
void emit_particles(standard_emitter& emitter, random_generator& random, std::size_t count,
                    const step_segment& along);

}  // namespace brismere
