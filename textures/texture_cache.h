#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace brismere {

class texture_loader;

// Maps image file names to texture names. Each file, as the loader locates the
// name given, is loaded once; later requests are a map search. There is one
// cache per process: textures are shared by every emitter.
class texture_cache {
 public:
  static texture_cache& instance();

  // The loader stays owned by the caller and must outlive its use here.
  // Without a loader, lookup fails for every name not yet cached.
  void set_loader(texture_loader* loader);

  // The cached texture name, or a new one loaded from the file `name` is
  // located at. Throws oxel::oxel_error::image_open_failed holding `name` when
  // the file cannot be opened; the cache is then unchanged and a later lookup
  // tries again.
  std::uint32_t lookup(const std::string& name);

  // The same, with nothing for a file that cannot be loaded.
  std::optional<std::uint32_t> texture_of(const std::string& name);

  // Deletes every texture in key order and forgets them. The renderer calls
  // this while its context still exists; textures cannot be freed after that.
  void release_textures();

  std::size_t size() const { return textures_.size(); }

 private:
  std::map<std::string, std::uint32_t> textures_;
  texture_loader* loader_ = nullptr;
};

}  // namespace brismere
