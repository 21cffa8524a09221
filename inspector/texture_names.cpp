/*
 * Gathers texture names from the data folders into a set, which sorts them and drops a name met in
 * several folders.
 */
#include "inspector/texture_names.h"

#include <set>
#include <system_error>

#include "textures/data_folders.h"

namespace brismere {

std::vector<std::string> texture_names(const std::filesystem::path& emitter_folder) {
  namespace fs = std::filesystem;
  std::set<std::string> names;
  for (const fs::path& folder : data_folders(emitter_folder)) {
    std::error_code error;
    // The error-code overloads let a missing or unreadable folder end the loop at once instead of
    // throwing.
    for (fs::directory_iterator file(folder / "particle_images", error), end;
         !error && file != end; file.increment(error)) {
      const std::string name = file->path().filename().string();
      if (name.empty() || name[0] == '.' || !file->is_regular_file(error)) continue;
      // The backslash of every texture name, whatever the system.
      names.insert("particle_images\\" + name);
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace brismere
