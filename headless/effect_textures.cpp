/*
 * Picks the path a texture is read from, then leaves the reading itself to the base loader.
 */
#include "headless/effect_textures.h"

#include <filesystem>
#include <system_error>

#include "images/native_path.h"

namespace brismere {

namespace fs = std::filesystem;

std::string resolve_texture_name(const std::string& name, const std::string& effect_folder) {
  const fs::path as_given = native_path(name);
  // With an error_code, exists returns false instead of throwing, so a folder that cannot be
  // searched counts as a miss.
  std::error_code error;
  if (as_given.is_absolute() || fs::exists(as_given, error)) return name;
  const fs::path beside_effect = fs::path(effect_folder) / as_given;
  if (fs::exists(beside_effect, error)) return beside_effect.string();
  return name;
}

// A bare file name has no parent path, which makes both lookups the same.
effect_texture_loader::effect_texture_loader(const std::string& effect_file)
    : effect_folder_(fs::path(effect_file).parent_path().string()) {}

void effect_texture_loader::load_texture_image(const std::string& file, std::uint32_t texture) {
  gl_texture_loader::load_texture_image(resolve_texture_name(file, effect_folder_), texture);
}

}  // namespace brismere
