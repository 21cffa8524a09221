#include "engine/standard_emitter.h"

namespace brismere {

standard_emitter::standard_emitter(const vector3& position, float dir, std::int32_t emit_rate,
                                   float speed, std::int32_t lifespan, float g,
                                   const std::string& texture_file, const color_map& color_fun)
    : emitter_settings{color_fun, dir, position, g, emit_rate, lifespan, speed, texture_file} {}

}  // namespace brismere
