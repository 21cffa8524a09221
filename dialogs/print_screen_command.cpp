/*
 * Asks for a bitmap file name, starting in the remembered screenshot folder, and has the canvas
 * save its picture there. An image_error is logged for the user and goes no further.
 */
#include "dialogs/print_screen_command.h"

#include <string>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "images/image_error.h"
#include "render/test_gl_canvas.h"
#include "settings/dialog_folders.h"

void run_print_screen_command(wxWindow* parent, TestGLCanvas* canvas) {
  wxFileDialog dialog(parent, "Save screen to what file?", remembered_folder(screenshot_folder),
                      "screenshot.bmp",
                      "Bitmap files (*.bmp)|*.bmp", wxFD_SAVE, wxDefaultPosition);
  if (dialog.ShowModal() != wxID_OK) return;
  // Built from its parts: right after the dialog, GTK may not have the full
  // path ready yet.
  wxFileName file(dialog.GetDirectory(), dialog.GetFilename());
  // "shot" becomes "shot.bmp"; a name that already has an extension is kept.
  if (!file.HasExt()) file.SetExt("bmp");
  const wxString path = file.GetFullPath();
  // Done before saving, so the folder is remembered even when the save fails.
  remember_folder(screenshot_folder, path);
  try {
    canvas->SaveScreenshot(std::string(path.fn_str()));
  } catch (const image_error& failure) {
    wxLogError("The screen was not saved to \"%s\": %s", path, wxString(failure.fault()));
  }
}
