#include "settings/app_config.h"

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace brismere {

wxString user_settings_file() {
  wxStandardPaths& paths = wxStandardPaths::Get();
  paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
  return wxFileName(paths.GetUserConfigDir() + "/brismere", "settings.conf").GetFullPath();
}

namespace {

// The installed configuration's file: wxFileConfig does not say.
wxString& installed_file() {
  static wxString file;
  return file;
}

}  // namespace

void install_app_config(const wxString& file) {
  close_app_config();
  installed_file() = file;
  // The toolkit reports unreadable files and lines it cannot parse in
  // message boxes; settings are a convenience, so their loss is not worth one.
  wxLogNull quiet;
  auto* config = new wxFileConfig("brismere", wxEmptyString, file, wxEmptyString,
                                  wxCONFIG_USE_LOCAL_FILE);
  // Values are kept as written: a folder named "$HOME" is a folder name.
  config->SetExpandEnvVars(false);
  wxConfigBase::Set(config);
}

namespace {

void write_config(wxConfigBase& config) {
  wxLogNull quiet;
  // The folder may not exist yet on a first run. The toolkit writes a
  // temporary file and renames it over the old one.
  if (!installed_file().empty()) {
    wxFileName::Mkdir(wxFileName(installed_file()).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  }
  config.Flush();
}

}  // namespace

void close_app_config() {
  wxConfigBase* config = wxConfigBase::Set(nullptr);
  if (!config) return;
  write_config(*config);
  delete config;
}

void flush_app_config() {
  if (wxConfigBase* config = wxConfigBase::Get(false)) write_config(*config);
}

}  // namespace brismere
