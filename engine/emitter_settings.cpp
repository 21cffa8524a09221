#include "engine/emitter_settings.h"

#include <cstring>

#include "engine/standard_emitter.h"

namespace brismere {

namespace {

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_color(const color4& a, const color4& b) {
  return same_bits(a.r, b.r) && same_bits(a.g, b.g) && same_bits(a.b, b.b) && same_bits(a.a, b.a);
}

bool same_position(const vector3& a, const vector3& b) {
  return same_bits(a.x, b.x) && same_bits(a.y, b.y) && same_bits(a.z, b.z);
}

}  // namespace

emitter_settings settings_of(const standard_emitter& emitter) { return emitter; }

void apply_settings(const emitter_settings& settings, standard_emitter& emitter) {
  static_cast<emitter_settings&>(emitter) = settings;
}

bool same_points(const std::vector<color_point>& a, const std::vector<color_point>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_bits(a[i].key, b[i].key) || !same_color(a[i].color, b[i].color)) return false;
  }
  return true;
}

bool same_settings(const emitter_settings& a, const emitter_settings& b) {
  // The slopes follow from the points.
  return same_points(a.color_fun.points(), b.color_fun.points()) && same_bits(a.dir, b.dir) &&
         same_position(a.position, b.position) && same_bits(a.g, b.g) &&
         a.emit_rate == b.emit_rate && a.lifespan == b.lifespan && same_bits(a.speed, b.speed) &&
         a.texture_file == b.texture_file;
}

}  // namespace brismere
