/*
 * Lets the user pick an emitter file and reads it into a new emitter, which the caller gets back;
 * the canvas's live emitter is only read. The canvas does change: its context becomes current and
 * its emitter folder moves to the file's, so that textures can be found and loaded during the
 * read.
 */
#include "files/import_command.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/log.h>

#include "files/emitter_file_dialog.h"
#include "runtime/emitter_reader.h"
#include "render/test_gl_canvas.h"

namespace brismere {

namespace {

wxString quoted_list(const std::vector<std::string>& names) {
  wxString list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += "\"" + wxString(name.c_str(), wxConvFile) + "\"";
  }
  return list;
}

}  // namespace

std::optional<std::string> choose_file_to_import(wxWindow* parent, remembered_folder& folder) {
  return choose_emitter_file(parent, "Import Standard Paticle Emitter Info", wxEmptyString,
                             wxFD_OPEN, folder);
}

std::optional<standard_emitter> read_file_to_import(const std::string& path,
                                                    TestGLCanvas& canvas) {
  // The live emitter supplies the fallback texture below, so without one nothing is read and the
  // canvas stays untouched.
  if (!canvas.emitter) return std::nullopt;
  canvas.MakeContextCurrent();
  // Textures the file names are looked for beside it too.
  const std::filesystem::path previous_folder = canvas.EmitterFolder();
  // Must come before the read, which looks for textures there. A failed read puts the previous
  // folder back; a successful one keeps the new folder.
  canvas.SetEmitterFolder(std::filesystem::path(path).parent_path());
  std::vector<std::string> failed_textures;
  std::optional<standard_emitter> read;
  try {
    read = read_standard_emitter(path, &failed_textures);
  } catch (const std::runtime_error& failure) {
    canvas.SetEmitterFolder(previous_folder);
    wxLogError("The emitter was not imported: %s.", wxString(failure.what(), wxConvFile));
    return std::nullopt;
  }

  // The list can hold names other than the one the emitter ended up with; those are reported too,
  // but leave the texture it has loaded alone.
  const bool texture_missing = std::find(failed_textures.begin(), failed_textures.end(),
                                         read->texture_file) != failed_textures.end();
  // The name stays what the file says (an export writes it back), but new
  // particles go on with a texture that exists.
  if (texture_missing) read->texture_id = canvas.emitter->texture_id;

  if (!failed_textures.empty()) {
    wxLogWarning("Importing \"%s\": the particle texture %s could not be loaded; the file's other "
                 "values were imported%s.",
                 wxString(path.c_str(), wxConvFile), quoted_list(failed_textures),
                 texture_missing ? " and new particles keep the texture they had" : "");
  }
  return read;
}

}  // namespace brismere
