#include "textures/installed_data_folder.h"

#include <system_error>

namespace brismere {

std::filesystem::path data_folder_of(const std::filesystem::path& executable) {
  return executable.parent_path().parent_path() / "share" / "brismere";
}

std::filesystem::path installed_data_folder() {
  std::error_code error;
  // The kernel's link names the file actually run, with every symbolic link
  // on the way (/usr/bin/brismere -> ...) already resolved.
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = data_folder_of(executable);
  if (!std::filesystem::is_directory(folder, error)) return {};
  return folder;
}

}  // namespace brismere
