#include "commands/recent_files.h"

#include <filesystem>
#include <system_error>

#include <wx/config.h>
#include <wx/menu.h>

#include "settings/app_config.h"

namespace brismere {

namespace {

constexpr char settings_group[] = "/RecentFiles";

}  // namespace

recent_files::recent_files(wxMenu* menu, wxWindowID first_id)
    : first_id_(first_id), history_(capacity, first_id) {
  if (wxConfigBase* config = wxConfigBase::Get(false)) {
    const wxString previous_path = config->GetPath();
    config->SetPath(settings_group);
    history_.Load(*config);
    config->SetPath(previous_path);
  }
  history_.UseMenu(menu);
  history_.AddFilesToMenu();
}

void recent_files::add(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  history_.AddFileToHistory(wxString(absolute.lexically_normal().c_str(), *wxConvFileName));
  save();
}

std::optional<std::string> recent_files::file_of(wxWindowID id) const {
  if (id < first_id_ || std::size_t(id - first_id_) >= history_.GetCount()) return std::nullopt;
  return std::string(history_.GetHistoryFile(std::size_t(id - first_id_)).fn_str());
}

void recent_files::remove(wxWindowID id) {
  if (!file_of(id)) return;
  history_.RemoveFileFromHistory(std::size_t(id - first_id_));
  save();
}

void recent_files::save() {
  // Never a configuration made on demand: that would write into the home
  // folder of whoever runs the code.
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return;
  const wxString previous_path = config->GetPath();
  config->DeleteGroup(settings_group);
  config->SetPath(settings_group);
  history_.Save(*config);
  config->SetPath(previous_path);
  flush_app_config();
}

}  // namespace brismere
