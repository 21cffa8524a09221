/*
 * Turns a texture name into a path, taking the first regular file among the working folder, the
 * emitter's folder and the installed one.
 */
#include "textures/texture_location.h"

#include <system_error>

#include "storage/native_path.h"

namespace brismere {

std::filesystem::path texture_file_path(const std::string& name,
                                        const std::filesystem::path& emitter_folder,
                                        const std::filesystem::path& installed_folder) {
  const std::filesystem::path as_given = native_path(name);
  if (as_given.is_absolute() || as_given.empty()) return as_given;
  std::error_code error;
  // With an error code, a folder that cannot be read counts as a miss and the search goes on.
  if (std::filesystem::is_regular_file(as_given, error)) return as_given;
  for (const std::filesystem::path* folder : {&emitter_folder, &installed_folder}) {
    if (folder->empty()) continue;
    const std::filesystem::path candidate = *folder / as_given;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return as_given;
}

}  // namespace brismere
