#include "commands/export_command.h"

#include <stdexcept>

#include <wx/filedlg.h>
#include <wx/log.h>

#include "commands/emitter_file_dialog.h"
#include "runtime/emitter_writer.h"
#include "storage/file_replacement.h"

namespace brismere {

std::optional<std::string> export_particle_info(wxWindow* parent, const standard_emitter& emitter,
                                                remembered_folder& folder) {
  const auto path = choose_emitter_file(parent, "Export Standard Paticle Emitter Info",
                                        "my_emitter.spe", wxFD_SAVE, folder);
  if (!path) return std::nullopt;
  try {
    replace_file(*path, [&emitter](std::ostream& out) { write_standard_emitter(out, emitter); });
  } catch (const std::runtime_error& failure) {
    wxLogError("The emitter was not exported: %s. Any file that was there is unchanged.",
               wxString(failure.what(), wxConvFile));
    return std::nullopt;
  }
  return path;
}

}  // namespace brismere
