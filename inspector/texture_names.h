#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brismere {

// The texture names a chooser offers: every plain, visible file of the
// folder "particle_images" in the working folder, in `emitter_folder` (the
// effect file's folder; empty for none) and in the installed data, named as
// files hold them ("particle_images\spark.rgb"), once each, sorted. A folder
// that is missing or cannot be read offers nothing.
std::vector<std::string> texture_names(const std::filesystem::path& emitter_folder);

}  // namespace brismere
