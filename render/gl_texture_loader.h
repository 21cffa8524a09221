#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "textures/texture_loader.h"
#include "storage/file_stamp.h"

namespace brismere {

// Loads image files into OpenGL textures for the texture cache, and reads them
// again when they change on disk. Needs the canvas's rendering context current
// for every call.
class gl_texture_loader : public texture_loader {
 public:
  // Names are looked up (texture_location.h) in this folder after the working
  // folder: the folder of the emitter file being imported, kept afterwards.
  void set_emitter_folder(const std::filesystem::path& folder) { emitter_folder_ = folder; }
  const std::filesystem::path& emitter_folder() const { return emitter_folder_; }

  std::string locate(const std::string& name) override;

  std::uint32_t generate_texture_name() override;

  // Binds `texture`, sets linear filtering and builds its mipmaps from the
  // file's first plane, bottom row as t = 0. A file that cannot be read for
  // any reason (missing, damaged, unknown format) throws
  // oxel::oxel_error::image_open_failed holding `file`; last_fault() then
  // tells why. Channel counts other than 1 to 4 leave the texture without an
  // image.
  void load_texture_image(const std::string& file, std::uint32_t texture) override;

  void delete_texture(std::uint32_t texture) override;

  // Reads the files of the loaded textures again into the same texture names,
  // so that what is drawn with them changes at once. Without `every_texture`
  // only files that changed since they were read, and only once they look the
  // same on two calls in a row: editors often write a file in several steps.
  // A file that cannot be read leaves its texture as it was. Returns
  // "<file>: <fault>" for each such failure (without `every_texture` a file
  // that goes on failing is returned only once, until it changes again), and
  // whether any file was read again, so that whoever shows a texture's
  // picture can show it anew.
  struct reload_result {
    std::vector<std::string> faults;
    bool any_read = false;
  };
  reload_result reload_textures(bool every_texture);

  // "<file>: <fault>" for the last load that failed; empty after a success.
  const std::string& last_fault() const { return last_fault_; }

 private:
  struct source {
    std::string file;
    file_stamp read;     // as the file was when last read (or tried)
    file_stamp seen;     // as the file was on the last call of reload_textures
    bool failing = false;
  };

  std::filesystem::path emitter_folder_;
  std::map<std::uint32_t, source> sources_;
  std::string last_fault_;
};

}  // namespace brismere
