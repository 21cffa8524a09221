#include "textures/texture_cache.h"

#include "textures/image_open_failed.h"
#include "textures/texture_loader.h"

namespace brismere {

texture_cache& texture_cache::instance() {
  static texture_cache cache;
  return cache;
}

void texture_cache::set_loader(texture_loader* loader) { loader_ = loader; }

std::uint32_t texture_cache::lookup(const std::string& name) {
  const std::string file = loader_ ? loader_->locate(name) : name;
  auto found = textures_.find(file);
  if (found != textures_.end()) return found->second;
  if (!loader_) throw oxel::oxel_error::image_open_failed(name);
  // A name generated for a file that then fails to load is neither stored nor
  // deleted: the next lookup of that file tries again with a new one.
  const std::uint32_t texture = loader_->generate_texture_name();
  try {
    loader_->load_texture_image(file, texture);
  } catch (const oxel::oxel_error::image_open_failed&) {
    // Callers know the texture by its name, not by where it was looked for.
    throw oxel::oxel_error::image_open_failed(name);
  }
  textures_.emplace(file, texture);
  return texture;
}

std::optional<std::uint32_t> texture_cache::texture_of(const std::string& name) {
  try {
    return lookup(name);
  } catch (const oxel::oxel_error::image_open_failed&) {
    return std::nullopt;
  }
}

void texture_cache::release_textures() {
  if (loader_) {
    for (const auto& entry : textures_) loader_->delete_texture(entry.second);
  }
  textures_.clear();
}

}  // namespace brismere
