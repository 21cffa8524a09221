/*
 * Turns a live particle into the textured quad that is drawn. The settings are first reduced to a
 * look whose grid sides are at least 1, which the divisions further on rely on; the quad is then
 * built from the particle's edges, position and angle, and its texture part from the picture
 * chosen by the flipbook mode.
 */
#include "engine/particle_look.h"

#include <algorithm>
#include <cmath>

namespace brismere {

namespace {

// A grid of pictures wider than this is taken as this wide: a picture is
// then a fraction of a pixel of any texture a machine can hold.
constexpr std::int32_t most_pictures_a_side = 256;

std::int32_t pictures_a_side(std::int32_t count) {
  return std::clamp(count, 1, most_pictures_a_side);
}

}  // namespace

particle_look look_of(const emitter_settings& settings) {
  particle_look look;
  look.align = settings.align;
  look.frames_x = pictures_a_side(settings.frames_x);
  look.frames_y = pictures_a_side(settings.frames_y);
  // Both sides are at most 256, so the product is at most 65536 and cannot overflow.
  look.pictures = look.frames_x * look.frames_y;
  look.mode = settings.frame_mode;
  look.frame_rate = settings.frame_rate;
  look.lives = lifespan_range_of(settings);
  return look;
}

std::int32_t picture_of(const particle& p, const particle_look& look) {
  if (look.pictures <= 1) return 0;
  switch (look.mode) {
    case flipbook_mode::random:
      // The picture was drawn at birth; the remainder keeps it inside a grid made smaller since
      // then.
      return p.picture % look.pictures;
    case flipbook_mode::loop: {
      // Age 10 at a rate of 0.5 has played 5 frames, which in a grid of 4 shows picture 1.
      const double played = std::floor(double(p.age) * look.frame_rate);
      // Written as a negation so that NaN, like a negative rate, gives picture 0.
      if (!(played >= 0)) return 0;
      return std::int32_t(std::fmod(played, double(look.pictures)));
    }
    case flipbook_mode::life:
      break;
  }
  const std::int32_t life = lifespan_of(p, look.lives);
  if (life <= 0) return look.pictures - 1;
  // Ages run from 1 to the lifespan: each picture gets an equal share.
  const std::int64_t index = std::int64_t(p.age - 1) * look.pictures / life;
  // With 4 pictures and a lifespan of 8, ages 1 and 2 show picture 0, and 7 and 8 show picture 3.
  // The clamp covers an age outside 1 to the lifespan.
  return std::int32_t(std::clamp<std::int64_t>(index, 0, look.pictures - 1));
}

drawn_quad quad_of(const particle& p, const particle_look& look) {
  drawn_quad quad;
  const sprite& edges = p.sprite;
  const double angle =
      p.rotation + (look.align ? std::atan2(double(p.velocity.y), double(p.velocity.x)) : 0.0);
  const float across[4] = {edges.right, edges.left, edges.right, edges.left};
  const float up[4] = {edges.top, edges.top, edges.bottom, edges.bottom};
  if (angle == 0) {
    for (int i = 0; i < 4; ++i) {
      quad.x[i] = p.position.x + across[i];
      quad.y[i] = p.position.y + up[i];
    }
  } else {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < 4; ++i) {
      quad.x[i] = float(p.position.x + (across[i] * c - up[i] * s));
      quad.y[i] = float(p.position.y + (across[i] * s + up[i] * c));
    }
  }
  const std::int32_t picture = picture_of(p, look);
  const std::int32_t column = picture % look.frames_x;
  const std::int32_t row = picture / look.frames_x;
  quad.s_left = float(column) / float(look.frames_x);
  quad.s_right = float(column + 1) / float(look.frames_x);
  // Row 0 is the top of the image: with two rows it spans t from 1 down to 0.5.
  quad.t_top = 1.0f - float(row) / float(look.frames_y);
  quad.t_bottom = 1.0f - float(row + 1) / float(look.frames_y);
  return quad;
}

}  // namespace brismere
