#pragma once

#include <cstdint>

#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/particle_life.h"

namespace brismere {

// What drawing a particle needs of the settings, read once a frame.
struct particle_look {
  bool align = false;
  std::int32_t frames_x = 1;
  std::int32_t frames_y = 1;
  std::int32_t pictures = 1;
  flipbook_mode mode = flipbook_mode::life;
  float frame_rate = 1;
  lifespan_range lives{0, 0};
};

particle_look look_of(const emitter_settings& settings);

// A particle as it is drawn: its four corners in view units and the part of
// its texture it shows, corners in triangle-strip order (top right, top left,
// bottom right, bottom left, as the quad stands before it is turned).
// Texture row t = 0 is the image's bottom row, so pictures stand upright.
struct drawn_quad {
  float x[4];
  float y[4];
  float s_left;
  float t_bottom;
  float s_right;
  float t_top;
};

// The editor's view, its exports and the runtime all draw through this, so
// they agree to the bit. A quad that is not turned has the corners every
// effect has always had: the position plus the sprite's edges in single
// precision. A turned one (a rotation, a spin or align) turns the edges
// about the position, in double precision.
drawn_quad quad_of(const particle& p, const particle_look& look);

// The picture of a flipbook texture a particle shows, 0 for a texture of one.
std::int32_t picture_of(const particle& p, const particle_look& look);

}  // namespace brismere
