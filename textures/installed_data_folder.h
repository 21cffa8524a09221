#pragma once

#include <filesystem>

namespace brismere {

// Where the program's own data (the textures) is installed. An installed tree
// keeps it at <prefix>/share/brismere beside <prefix>/bin/brismere, so it is
// found from the executable's location and the tree works wherever it is
// unpacked, whatever the working folder.

// <prefix>/share/brismere for the executable <prefix>/bin/<program>, whether
// or not that folder exists.
std::filesystem::path data_folder_of(const std::filesystem::path& executable);

// The data folder of the running executable; empty when the program is not
// installed (run from a build tree) or its location cannot be read.
std::filesystem::path installed_data_folder();

}  // namespace brismere
