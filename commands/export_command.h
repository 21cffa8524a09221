#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

#include "commands/remembered_folder.h"
#include "engine/standard_emitter.h"

class wxWindow;

namespace brismere {

// The titles of the emitter file choosers: the Tweak menu's own, and the
// File menu's.
inline constexpr char export_particle_info_title[] = "Export Standard Paticle Emitter Info";
inline constexpr char save_as_title[] = "Save Effect As";

// Saves the emitter into the file at `path`. Replacing an existing file
// happens only with a complete new file: a failed save leaves any existing
// file as it was and tells the user why. Returns whether it was written.
bool save_emitter_file(const std::string& path, const standard_emitter& emitter);

// Asks where to save the emitter ("Export Particle Info", "Save As…") with
// the chooser titled `title`: default "my_emitter.spe", in the folder of the
// last emitter file chosen, ".spe" added to a name without an extension, and
// replacing an existing file only with the user's yes. Nothing when the user
// cancels.
std::optional<std::string> choose_file_to_save(wxWindow* parent, remembered_folder& folder,
                                               const wxString& title);

}  // namespace brismere
