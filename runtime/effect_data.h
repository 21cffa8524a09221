#pragma once

#include <string>
#include <vector>

#include "brismere/runtime.h"
#include "engine/standard_emitter.h"

namespace brismere {

// What an effect holds: the emitter as the editor opens the file, with no
// particles, and its one texture name. Its
// texture_id is the index of that name, so the particles it emits carry
// their texture index.
struct effect::data {
  standard_emitter emitter;
  std::vector<std::string> texture_names;
};

}  // namespace brismere
