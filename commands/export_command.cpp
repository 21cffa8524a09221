/*
 * Writes an emitter to a file and, separately, asks for the path, so a caller that already has one
 * can save without a chooser.
 */
#include "commands/export_command.h"

#include <stdexcept>

#include <wx/filedlg.h>
#include <wx/log.h>

#include "commands/emitter_file_dialog.h"
#include "runtime/emitter_writer.h"
#include "storage/file_replacement.h"

namespace brismere {

bool save_emitter_file(const std::string& path, const standard_emitter& emitter) {
  try {
    replace_file(path, [&emitter](std::ostream& out) { write_standard_emitter(out, emitter); });
  } catch (const std::runtime_error& failure) {
    // File system and stream exceptions derive from std::runtime_error and end here; others, such
    // as std::bad_alloc, pass to the caller.
    wxLogError("The emitter was not exported: %s. Any file that was there is unchanged.",
               wxString(failure.what(), wxConvFile));
    return false;
  }
  return true;
}

std::optional<std::string> choose_file_to_save(wxWindow* parent, remembered_folder& folder,
                                               const wxString& title) {
  // wxFD_SAVE is what makes choose_file ask before replacing a file.
  return choose_emitter_file(parent, title, "my_emitter.spe", wxFD_SAVE, folder);
}

}  // namespace brismere
