#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "textures/image_open_failed.h"
#include "textures/texture_cache.h"
#include "textures/texture_loader.h"

namespace brismere {

// Stands in for the OpenGL loader: hands out increasing texture names, records
// every load and deletion, and fails for the names listed in `missing`.
class counting_texture_loader : public texture_loader {
 public:
  std::uint32_t generate_texture_name() override { return ++last_name; }

  void load_texture_image(const std::string& file, std::uint32_t texture) override {
    loads.push_back(file);
    if (missing.count(file)) throw oxel::oxel_error::image_open_failed(file);
    loaded_names.push_back(texture);
  }

  void delete_texture(std::uint32_t texture) override { deleted.push_back(texture); }

  int loads_of(const std::string& file) const {
    int count = 0;
    for (const std::string& load : loads) count += load == file;
    return count;
  }

  std::uint32_t last_name = 0;
  std::set<std::string> missing;
  std::vector<std::string> loads;
  std::vector<std::uint32_t> loaded_names;
  std::vector<std::uint32_t> deleted;
};

// The cache is one per process: each test starts it empty with a fresh fake
// and leaves it empty without a loader.
class installed_texture_loader {
 public:
  installed_texture_loader() {
    texture_cache::instance().set_loader(nullptr);
    texture_cache::instance().release_textures();
    texture_cache::instance().set_loader(&loader);
  }
  ~installed_texture_loader() {
    texture_cache::instance().set_loader(nullptr);
    texture_cache::instance().release_textures();
  }
  installed_texture_loader(const installed_texture_loader&) = delete;
  installed_texture_loader& operator=(const installed_texture_loader&) = delete;

  counting_texture_loader loader;
};

}  // namespace brismere
