#include "files/emitter_file_dialog.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "settings/dialog_folders.h"

std::optional<std::string> choose_emitter_file(wxWindow* parent, const wxString& title,
                                               const wxString& default_file, long style) {
  wxFileDialog dialog(parent, title, remembered_folder(emitter_folder), default_file,
                      emitter_file_wildcard, style);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  // GTK can leave GetPath() empty when ShowModal was answered without showing
  // the dialog; folder and name are always there.
  const wxString path = wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
  remember_folder(emitter_folder, path);
  return std::string(path.fn_str());
}
