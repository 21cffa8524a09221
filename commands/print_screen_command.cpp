/*
 * Asks for a bitmap file and has the canvas save its picture there.
 */
#include "commands/print_screen_command.h"

#include <string>

#include <wx/filedlg.h>
#include <wx/log.h>

#include "commands/file_choice.h"
#include "images/image_error.h"
#include "view/test_gl_canvas.h"

namespace brismere {

void run_print_screen_command(wxWindow* parent, TestGLCanvas* canvas,
                              remembered_folder& folder) {
  // A name typed as "shot" comes back as "shot.bmp", after a second question if that file exists.
  const auto chosen = choose_file(
      parent, {"Save screen to what file?", "screenshot.bmp", "Bitmap files (*.bmp)|*.bmp",
               wxFD_SAVE, "bmp"},
      folder);
  if (!chosen) return;
  const wxString& path = *chosen;
  try {
    canvas->SaveScreenshot(std::string(path.fn_str()));
  } catch (const image_error& failure) {
    // Only image_error is reported here; any other exception leaves the function.
    wxLogError("The screen was not saved to \"%s\": %s", path, wxString(failure.fault()));
  }
}

}  // namespace brismere
