#pragma once

#include <optional>
#include <string>

#include "engine/standard_emitter.h"

class wxWindow;

// The "Export Particle Info" command: asks for a file (default
// "my_emitter.spe") and saves the emitter there, replacing an existing file
// without asking. A failed export leaves any existing file as it was and tells
// the user why. Returns the path written, or nothing when the user cancelled
// or the export failed.
std::optional<std::string> export_particle_info(wxWindow* parent,
                                                const standard_emitter& emitter);
