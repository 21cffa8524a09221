#include "commands/import_command.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/log.h>

#include "commands/emitter_file_dialog.h"
#include "document/effect_document.h"
#include "runtime/emitter_reader.h"
#include "view/test_gl_canvas.h"

namespace brismere {

std::optional<std::string> choose_file_to_import(wxWindow* parent, remembered_folder& folder,
                                                 const wxString& title) {
  return choose_emitter_file(parent, title, wxEmptyString, wxFD_OPEN, folder);
}

bool import_emitter_file(const std::string& path, effect_document& document, TestGLCanvas& view) {
  std::optional<standard_emitter> read;
  std::vector<std::string> ignored;
  try {
    read = read_standard_emitter(path, &ignored);
  } catch (const std::runtime_error& failure) {
    wxLogError("The emitter was not imported: %s.", wxString(failure.what(), wxConvFile));
    return false;
  }
  view.SetEmitterFolder(std::filesystem::path(path).parent_path());
  const std::string texture_before = document.emitter().texture_file;
  document.session().edit("Import Particle Info",
                          [&read](standard_emitter& live) { apply_settings(*read, live); });
  document.session().mark_saved(path);
  if (!ignored.empty()) {
    wxString entries;
    for (const std::string& entry : ignored)
      entries += "\n" + wxString::FromUTF8(entry);
    wxLogWarning("Importing \"%s\": these entries hold numbers their settings cannot take, so "
                 "those settings keep their defaults:%s",
                 wxString(path.c_str(), wxConvFile), entries);
  }
  // Even an unchanged name may find another picture beside this file. One
  // that cannot be loaded is news only when the name is new: the user heard
  // of the one in force when it failed.
  if (!document.session().bind_texture() && document.emitter().texture_file != texture_before) {
    wxLogWarning("Importing \"%s\": the particle texture \"%s\" could not be loaded; the file's "
                 "other values were imported and new particles keep the texture they had.",
                 wxString(path.c_str(), wxConvFile),
                 wxString(document.emitter().texture_file.c_str(), wxConvFile));
  }
  // The imported effect plays from its start, as a game's instance of it
  // does (its seed, its prewarm, a one-shot's first play), with its texture.
  document.restart(frame_loop_now());
  return true;
}

}  // namespace brismere
