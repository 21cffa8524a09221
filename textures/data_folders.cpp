/*
 * Collects the candidate folders in search order, without checking that they exist or dropping
 * repeats.
 */
#include "textures/data_folders.h"

#include <system_error>

namespace brismere {

std::vector<std::filesystem::path> data_folders(const std::filesystem::path& emitter_folder,
                                                const std::filesystem::path& installed_folder) {
  // When the working folder cannot be read, current_path then returns an empty path, which the
  // loop leaves out, instead of throwing.
  std::error_code ignored;
  std::vector<std::filesystem::path> folders;
  for (const std::filesystem::path& folder :
       {std::filesystem::current_path(ignored), emitter_folder, installed_folder}) {
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

}  // namespace brismere
