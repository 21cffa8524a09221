#pragma once

#include <cstdint>
#include <string>

namespace brismere {

// What the texture cache needs from the graphics side. The OpenGL loader lives
// in render/ (gl_texture_loader.h); tests install a fake so that the cache
// runs without a display and loads can be counted.
class texture_loader {
 public:
  virtual ~texture_loader() = default;

  // The file the image of texture name `name` is read from. The cache keeps
  // one texture per file, so a name that finds another file (beside another
  // emitter file) is another texture.
  virtual std::string locate(const std::string& name) { return name; }

  // A fresh texture name (glGenTextures with count 1).
  virtual std::uint32_t generate_texture_name() = 0;

  // Reads `file` and gives its pixels to `texture`. Throws
  // oxel::oxel_error::image_open_failed holding `file` when it cannot be opened.
  virtual void load_texture_image(const std::string& file, std::uint32_t texture) = 0;

  virtual void delete_texture(std::uint32_t texture) = 0;
};

}  // namespace brismere
