#pragma once

#include <string>

#include <wx/string.h>

namespace brismere {

class edit_session;
class TestGLCanvas;

// Gives new particles the texture `texture` as the edit "Change Bitmap", the
// one way every texture chooser takes (the Select Bitmap dialog, the
// inspector's pictures). The texture is loaded first, in the view's context
// (the program's only one): one that cannot be loaded is not chosen, so that
// an export never writes a texture the emitter is not using, and the edit
// then finds it loaded. Returns why it was not chosen; empty when it was (or
// was the texture in use already).
wxString choose_texture(TestGLCanvas& view, edit_session& session, const std::string& texture);

}  // namespace brismere
