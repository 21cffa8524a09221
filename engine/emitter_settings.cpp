#include "engine/emitter_settings.h"

#include <cstring>

#include "engine/default_emitter.h"
#include "engine/setting_table.h"
#include "engine/standard_emitter.h"

namespace brismere {

namespace {

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_color(const color4& a, const color4& b) {
  return same_bits(a.r, b.r) && same_bits(a.g, b.g) && same_bits(a.b, b.b) && same_bits(a.a, b.a);
}

bool same_bits(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return !a && !b;
  return std::memcmp(&*a, &*b, sizeof *a) == 0;
}

bool same_sizes(const std::optional<size_curve>& a, const std::optional<size_curve>& b) {
  if (!a || !b) return !a && !b;
  return same_points(a->points(), b->points());
}

}  // namespace

emitter_settings::emitter_settings() : color_fun(default_color_map()), position{0, 0, 0},
                                       texture_file(default_texture_file) {
  for (const setting_row& row : setting_table()) {
    if (row.set) row.set(*this, row.default_value);
  }
}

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
  // A setting that follows another while absent is the same when it stands
  // at the same value, present or not: a range with equal ends is no range.
  for (const setting_row& row : setting_table()) {
    if (!row.get) continue;
    const bool same = row.follows ? same_bits(value_in_force(row, a), value_in_force(row, b))
                                  : same_bits(row.get(a), row.get(b));
    if (!same) return false;
  }
  // The colour map's slopes follow from its points; z is no setting but a
  // file could never set it either.
  return same_points(a.color_fun.points(), b.color_fun.points()) &&
         same_bits(a.position.z, b.position.z) && a.texture_file == b.texture_file &&
         same_sizes(a.size_fun, b.size_fun) && same_path(a.path, b.path);
}

}  // namespace brismere
