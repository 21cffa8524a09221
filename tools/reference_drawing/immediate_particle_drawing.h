#pragma once

#include <vector>

#include "engine/particle.h"

namespace brismere {

// Draws each particle as a tinted, textured square, oldest first so that newer
// particles are painted over older ones, in immediate mode: a translated
// matrix, a colour, a texture bind and a four-vertex strip per particle. The
// canvas draws in batches; this loop is the plain statement of the picture
// that the batches are checked and timed against. Needs the context current
// with the model-view matrix at the identity; leaves that matrix and the
// current colour as it found them.
void draw_particles_immediate(const std::vector<particle>& particles);

}  // namespace brismere
