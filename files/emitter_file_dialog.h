#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

class wxWindow;

inline constexpr char emitter_file_wildcard[] = "Standard Particle Emitter (*.spe)|*.spe";

// Asks for an emitter file with the toolkit's file dialog (opening in the
// folder an emitter file was last chosen in, `style` wxFD_SAVE or wxFD_OPEN) and returns the path chosen, in the file
// system's encoding, or nothing when the user cancels.
std::optional<std::string> choose_emitter_file(wxWindow* parent, const wxString& title,
                                               const wxString& default_file, long style);
