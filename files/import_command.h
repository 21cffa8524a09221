#pragma once

#include <optional>
#include <string>

#include "engine/standard_emitter.h"
#include "dialogs/remembered_folder.h"

class wxWindow;

namespace brismere {

class TestGLCanvas;

// Asks for an emitter file to import ("Import Particle Info"), in the folder
// of the last emitter file chosen; nothing when the user cancels.
std::optional<std::string> choose_file_to_import(wxWindow* parent, remembered_folder& folder);

// Reads an emitter file for import into the canvas's live emitter: the result
// is ready to be assigned into it (no particles; lifespan and position at
// their defaults). A file that cannot be read, or holds no emitter, gives
// nothing and the user is told. Textures named in the file load in the
// canvas's context, looked up in the working folder, then beside the file,
// then among the installed textures (images/texture_location.h); one that
// fails is named to the user, the file's other values still load and new
// particles keep the texture they had.
std::optional<standard_emitter> read_file_to_import(const std::string& path,
                                                    TestGLCanvas& canvas);

}  // namespace brismere
