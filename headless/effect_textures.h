#pragma once

#include <cstdint>
#include <string>

#include "images/gl_texture_loader.h"

namespace brismere {

// Where a texture named in an effect file is read from: the name as it
// stands (relative to the working folder), else the same name in the effect
// file's folder. The first that exists wins; when none does, the name as it
// stands, so that the failure names it.
std::string resolve_texture_name(const std::string& name, const std::string& effect_folder);

// Loads textures for an effect read from `effect_file`, resolving each name
// first; the texture cache keeps the names as the effect gives them.
class effect_texture_loader : public gl_texture_loader {
 public:
  explicit effect_texture_loader(const std::string& effect_file);
  void load_texture_image(const std::string& file, std::uint32_t texture) override;

 private:
  std::string effect_folder_;
};

}  // namespace brismere
