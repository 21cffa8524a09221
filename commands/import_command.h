#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

#include "commands/remembered_folder.h"

class wxWindow;

namespace brismere {

class effect_document;
class TestGLCanvas;

// The titles of the choosers that ask for an emitter file to read: the Tweak
// menu's own, and the File menu's.
inline constexpr char import_particle_info_title[] = "Import Standard Paticle Emitter Info";
inline constexpr char open_title[] = "Open Effect";

// Asks for an emitter file to import ("Import Particle Info", "Open…") with
// the chooser titled `title`, in the folder of the last emitter file chosen;
// nothing when the user cancels.
std::optional<std::string> choose_file_to_import(wxWindow* parent, remembered_folder& folder,
                                                 const wxString& title);

// Imports the emitter file at `path` into the document as one edit that can
// be undone ("Import Particle Info"), dropping the live particles, and marks
// the document saved to that file. A file that cannot be read, or holds no
// emitter, changes nothing and the user is told; returns whether it was
// read. Entries whose numbers their settings cannot take keep the defaults,
// and the user is told which. Texture names are looked up beside the file from now on (after the
// working folder, before the installed textures: textures/texture_location.h)
// and the texture loads in the view's context. A texture the file names
// that cannot be loaded is named to the user; the file's other values still
// load, the name stays what the file says (an export writes it back) and new
// particles keep the texture they had.
bool import_emitter_file(const std::string& path, effect_document& document, TestGLCanvas& view);

}  // namespace brismere
