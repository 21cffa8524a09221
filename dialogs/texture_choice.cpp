/*
 * Loads the texture through the shared cache before touching the emitter, so a failed load returns
 * a message and leaves the session without an edit.
 */
#include "dialogs/texture_choice.h"

#include "document/edit_session.h"
#include "textures/image_open_failed.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace {

wxString shown_file_name(const std::string& name) {
  return wxString(name.c_str(), *wxConvFileName);
}

}  // namespace

wxString choose_texture(TestGLCanvas& view, edit_session& session, const std::string& texture) {
  if (!view.MakeContextCurrent()) {
    return shown_file_name(texture) + ": no graphics context to load it into";
  }
  try {
    // Called for its effect and its exception; the result is not needed. The context must already
    // be current, as loading uses it.
    texture_cache::instance().lookup(texture);
  } catch (const oxel::oxel_error::image_open_failed&) {
    return shown_file_name(view.last_texture_fault());
  }
  session.edit("Change Bitmap", [&texture](standard_emitter& e) { e.texture_file = texture; });
  return {};
}

}  // namespace brismere
