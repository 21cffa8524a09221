#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/color_map.h"
#include "engine/vector3.h"

namespace brismere {

struct standard_emitter;

// Everything of an emitter that the user sets, without its live particles: a
// plain value of a few hundred bytes whatever the number of particles, so
// that an edit history can keep one per edit.
struct emitter_settings {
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
