#pragma once

#include <optional>
#include <string>

#include "commands/remembered_folder.h"
#include "engine/standard_emitter.h"

class wxWindow;

namespace brismere {

// The "Export Particle Info" command: asks for a file (default
// "my_emitter.spe", in the folder of the last emitter file chosen; ".spe"
// added to a name without an extension) and saves the emitter there. Replacing
// an existing file needs the user's yes, and happens only with a complete new
// file. A failed export leaves any existing file as it was and tells the user
// why. Returns the path written, or nothing when the user cancelled or the
// export failed.
std::optional<std::string> export_particle_info(wxWindow* parent, const standard_emitter& emitter,
                                                remembered_folder& folder);

}  // namespace brismere
