#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

#include "commands/remembered_folder.h"

class wxWindow;

namespace brismere {

inline constexpr char emitter_file_wildcard[] = "Standard Particle Emitter (*.spe)|*.spe";

// Asks for an emitter file with the toolkit's file dialog (`style` wxFD_SAVE
// or wxFD_OPEN), opening in the folder of the last emitter file chosen, and
// returns the path chosen, in the file system's encoding, or nothing when the
// user cancels. A save gets ".spe" when the name has no extension and asks
// before replacing an existing file.
std::optional<std::string> choose_emitter_file(wxWindow* parent, const wxString& title,
                                               const wxString& default_file, long style,
                                               remembered_folder& folder);

}  // namespace brismere
