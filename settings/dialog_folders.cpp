#include "settings/dialog_folders.h"

#include <wx/config.h>
#include <wx/filename.h>

namespace brismere {

namespace {

wxString key_of(const wxString& purpose) { return "/Folders/" + purpose; }

}  // namespace

wxString kept_folder(const wxString& purpose) {
  // Never create a configuration on demand: that would write into the home
  // folder of whoever runs the code, tests included.
  const wxConfigBase* config = wxConfigBase::Get(false);
  wxString folder;
  if (!config || !config->Read(key_of(purpose), &folder)) return wxEmptyString;
  return wxFileName::DirExists(folder) ? folder : wxString();
}

void keep_folder(const wxString& purpose, const wxString& chosen_file) {
  wxConfigBase* config = wxConfigBase::Get(false);
  const wxString folder = wxFileName(chosen_file).GetPath();
  if (config && !folder.empty()) config->Write(key_of(purpose), folder);
}

}  // namespace brismere
