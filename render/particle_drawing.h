#pragma once

#include <vector>

#include "engine/particle.h"

// Draws each particle as a tinted, textured square, oldest first so that newer
// particles are painted over older ones. Needs the context current with the
// model-view matrix at the identity; leaves that matrix and the current colour
// as it found them.
void draw_particles_immediate(const std::vector<particle>& particles);
