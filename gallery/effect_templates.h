#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brismere {

// A ready effect to start from: a `.spe` file of the templates folder, shown
// under a name made from its file's ("magic_aura.spe" is "Magic Aura").
struct effect_template {
  std::string name;
  std::filesystem::path file;
};

// "Magic Aura" for "magic_aura.spe": underscores and hyphens become spaces,
// each word starts with a capital.
std::string template_name(const std::filesystem::path& file);

// The templates of `folder`: its visible `.spe` files, sorted by name. A
// folder that is missing or cannot be read holds none.
std::vector<effect_template> templates_in(const std::filesystem::path& folder);

// The folder "templates" in the first data folder that holds one (the
// working folder, then the installed data: textures/data_folders.h); empty
// when none does. Its textures are named as every effect names them
// ("particle_images\puff.rgb") and lie in the same data folder.
std::filesystem::path templates_folder();

}  // namespace brismere
