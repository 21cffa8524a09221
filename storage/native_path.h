#pragma once

#include <string>

namespace brismere {

// Texture names are stored with a backslash between folder and file
// ("particle_images\particle8.rgb") so that emitter files stay the same on
// every system. Only where a file is opened does the name become a path of
// this system.
std::string native_path(const std::string& name);

}  // namespace brismere
