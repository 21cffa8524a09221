/*
 * Replaces each backslash in a name with the platform's preferred separator, leaving all other
 * characters alone.
 */
#include "storage/native_path.h"

#include <algorithm>
#include <filesystem>

namespace brismere {

std::string native_path(const std::string& name) {
  std::string path = name;
  std::replace(path.begin(), path.end(), '\\',
               static_cast<char>(std::filesystem::path::preferred_separator));
  return path;
}

}  // namespace brismere
