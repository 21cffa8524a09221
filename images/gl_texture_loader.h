#pragma once

#include <cstdint>
#include <string>

#include "engine/texture_loader.h"

// Loads image files into OpenGL textures for the texture cache. Needs the
// canvas's rendering context current for every call.
class gl_texture_loader : public texture_loader {
 public:
  std::uint32_t generate_texture_name() override;

  // Binds `texture`, sets linear filtering and builds its mipmaps from the
  // file's first plane, bottom row as t = 0. A file that cannot be read for
  // any reason (missing, damaged, unknown format) throws
  // oxel::oxel_error::image_open_failed holding `file`; last_fault() then
  // tells why. Channel counts other than 1 to 4 leave the texture without an
  // image.
  void load_texture_image(const std::string& file, std::uint32_t texture) override;

  void delete_texture(std::uint32_t texture) override;

  // "<file>: <fault>" for the last load that failed; empty after a success.
  const std::string& last_fault() const { return last_fault_; }

 private:
  std::string last_fault_;
};
