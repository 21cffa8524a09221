/*
 * Fills an emitter with its basic settings and keeps the texture's name and its id in step. The id
 * comes from the shared texture_cache, or from a caller that already has it.
 */
#include "engine/standard_emitter.h"

#include "engine/texture_cache.h"

namespace brismere {

standard_emitter::standard_emitter(const vector3& position, float dir, std::int32_t emit_rate,
                                   float speed, std::int32_t lifespan, float g,
                                   const std::string& texture_file, const color_map& color_fun)
    : standard_emitter(position, dir, emit_rate, speed, lifespan, g, texture_file,
                       texture_cache::instance().lookup(texture_file), color_fun) {}

// Uses the given id without a lookup, so the caller must pass the one that belongs to
// texture_file.
standard_emitter::standard_emitter(const vector3& position, float dir, std::int32_t emit_rate,
                                   float speed, std::int32_t lifespan, float g,
                                   const std::string& texture_file, std::uint32_t texture_id,
                                   const color_map& color_fun)
    : texture_id(texture_id) {
  // The parameters share the members' names, so this-> is needed to reach the members.
  this->position = position;
  this->dir = dir;
  this->emit_rate = emit_rate;
  this->speed = speed;
  this->lifespan = lifespan;
  this->g = g;
  this->texture_file = texture_file;
  this->color_fun = color_fun;
}

// Changes name and id together; assigning texture_file alone would leave the id of the previous
// texture.
void standard_emitter::set_texture(const std::string& file) {
  texture_file = file;
  texture_id = texture_cache::instance().lookup(texture_file);
}

}  // namespace brismere
