#include "engine/default_emitter.h"

namespace brismere {

namespace {

constexpr vector3 default_position{0, 0, 0};
constexpr float default_dir = 3.1415927f;
constexpr std::int32_t default_emit_rate = 2;
constexpr float default_speed = 0.5f;
constexpr float default_g = 0.05f;

}  // namespace

color_map default_color_map() {
  return color_map({{0.0f, {255, 255, 255, 100}},
                    {0.3f, {255, 0, 255, 140}},
                    {1.0f, {0, 0, 255, 10}}});
}

standard_emitter make_default_emitter() {
  return standard_emitter(default_position, default_dir, default_emit_rate, default_speed,
                          default_lifespan, default_g, default_texture_file, default_color_map());
}

}  // namespace brismere
