#pragma once

#include <filesystem>
#include <vector>

#include "textures/installed_data_folder.h"

namespace brismere {

// The folders the program's data (textures, effect templates) is looked for
// in, first first: the working folder, so that a checkout run from its top
// finds its own; `emitter_folder`, the folder of the effect file in use
// (empty for none); then `installed_folder`, the installed data. Empty
// folders are left out.
std::vector<std::filesystem::path> data_folders(
    const std::filesystem::path& emitter_folder = {},
    const std::filesystem::path& installed_folder = installed_data_folder());

}  // namespace brismere
