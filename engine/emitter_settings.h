#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/color_map.h"
#include "engine/emitter_path.h"
#include "engine/size_curve.h"
#include "engine/vector3.h"

namespace brismere {

struct standard_emitter;

// Where particles are born around the emitter's position.
enum class emission_shape : std::uint8_t { point, line, rectangle, ellipse };

// How a particle's light meets what is already drawn beneath it.
enum class particle_blend : std::uint8_t { normal, additive };

// Which picture of a flipbook texture a particle shows.
enum class flipbook_mode : std::uint8_t { life, random, loop };

// Everything of an emitter that the user sets, without its live particles: a
// plain value of a few hundred bytes whatever the number of particles, so
// that an edit history can keep one per edit. Each field's key, default,
// range, unit, label and group stand in one row of the setting table
// (setting_table.h), which the file, the editors and the docs follow; a
// default-made value holds every row's default.
struct emitter_settings {
  emitter_settings();

  // The settings every emitter file has had.
  color_map color_fun;
  // Radians; the force on every particle points along -(cos dir, sin dir).
  float dir;
  // Centre of emission.
  vector3 position;
  // Strength of the force.
  float g;
  // Particles emitted per step; 0 or less emits none.
  std::int32_t emit_rate;
  // A particle is dropped in the step in which its age exceeds this.
  std::int32_t lifespan;
  // Launch speed.
  float speed;
  // The texture's name as files hold it ("particle_images\particle8.rgb").
  std::string texture_file;

  // Emission: when and how many.
  // Particles born for each view unit the emitter moves, on top of the rate:
  // trails that show only while the emitter moves.
  float rate_per_distance;
  // Particles per second at 60 steps a second; when present it wins over
  // emit_rate, and fractions carry over from step to step.
  std::optional<float> rate;
  std::int32_t burst_count;
  // Steps between bursts within a cycle; 0 bursts once a cycle.
  std::int32_t burst_every;
  // Steps a cycle emits for, 0 for ever, after `delay` steps.
  std::int32_t duration;
  std::int32_t delay;
  // A cycle that has emitted its duration starts again once its last
  // particle has died; without loop the effect plays once.
  bool loop;
  // The effect starts as if it had already run a longest lifespan.
  bool prewarm;
  // The random sequence's first state; absent, the sequence every effect
  // has always started from.
  std::optional<std::uint32_t> seed;

  // Shape: the area around the position new particles appear in.
  emission_shape shape;
  float shape_width;
  float shape_height;
  // Radians, counter-clockwise.
  float shape_angle;
  // 1 fills the area, 0 keeps to the outline, between: a band of that
  // fraction of the size inward.
  float shape_fill;

  // Launch: particles leave within `spread` radians centred on `launch_dir`
  // at speeds in [speed, speed_max].
  float launch_dir;
  float spread;
  std::optional<float> speed_max;

  // Life: whole lifespans in [lifespan, lifespan_max].
  std::optional<std::int32_t> lifespan_max;

  // Motion: the fraction of its velocity a particle loses each step.
  float drag;

  // Size: start widths in [size, size_max], growing by `growth` a step, or
  // following size_fun over the life when there is one. `aspect` is a
  // quad's width over its height.
  float size;
  std::optional<float> size_max;
  float growth;
  std::optional<size_curve> size_fun;
  float aspect;

  // Rotation, in radians and radians per step; `align` turns each quad to
  // its velocity first.
  float rotation;
  std::optional<float> rotation_max;
  float spin;
  std::optional<float> spin_max;
  bool align;

  // Rendering.
  particle_blend blend;
  // The texture as a grid of pictures, read left to right, top to bottom.
  std::int32_t frames_x;
  std::int32_t frames_y;
  flipbook_mode frame_mode;
  // Pictures per step in the "loop" mode.
  float frame_rate;
  // The width of the view the effect is designed at, in view units (8: the
  // view shows x from -4 to 4); pictures and exports show the same.
  float zoom;

  // The emitter's recorded motion, added to its position step by step;
  // empty for an emitter that stays where it is.
  emitter_path path;
};

emitter_settings settings_of(const standard_emitter& emitter);

// Gives the emitter these settings; its live particles go on as they are.
void apply_settings(const emitter_settings& settings, standard_emitter& emitter);

// Equal bit for bit, so that a value that is not a number (a file may hold
// one) equals itself and an unchanged emitter never counts as changed.
bool same_settings(const emitter_settings& a, const emitter_settings& b);

// The same comparison for lists of colour points.
bool same_points(const std::vector<color_point>& a, const std::vector<color_point>& b);

}  // namespace brismere
