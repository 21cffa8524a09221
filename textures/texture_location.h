#pragma once

#include <filesystem>
#include <string>

#include "textures/installed_data_folder.h"

namespace brismere {

// Where the image of a texture name is read from. Names are relative paths
// as emitter files hold them ("particle_images\spark.rgb"); the first of
// these folders that holds the file wins: the working folder, then
// `emitter_folder` (the folder of the emitter file being imported; empty for
// none), then `installed_folder`, the program's installed data. When none
// holds it, the name as this system writes it, so that the failure names the
// file the user expects. An absolute name is taken as it stands. The name
// itself is never changed: only where it is opened.
std::filesystem::path texture_file_path(
    const std::string& name, const std::filesystem::path& emitter_folder,
    const std::filesystem::path& installed_folder = installed_data_folder());

}  // namespace brismere
