/*
 * Keeps three things in step: the file history, the menu that shows it and its group in the
 * settings. The constructor loads the history and fills the menu; add and remove change the
 * history first, then save it and rebuild the menu. A menu id stands for a place in the history,
 * id minus first_id_, so an id is valid only until the next change.
 */
#include "commands/recent_files.h"

#include <filesystem>
#include <vector>
#include <system_error>

#include <wx/config.h>
#include <wx/menu.h>

#include "commands/recent_file_labels.h"
#include "settings/app_config.h"

namespace brismere {

namespace {

constexpr char settings_group[] = "/RecentFiles";

}  // namespace

recent_files::recent_files(wxMenu* menu, wxWindowID first_id, wxWindowID none_id)
    : menu_(menu), first_id_(first_id), none_id_(none_id), history_(capacity, first_id) {
  if (wxConfigBase* config = wxConfigBase::Get(false)) {
    // The configuration object is shared, so its current path is put back after use.
    const wxString previous_path = config->GetPath();
    config->SetPath(settings_group);
    history_.Load(*config);
    config->SetPath(previous_path);
  }
  show();
}

void recent_files::add(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // An error keeps the path as given instead of throwing. Normalising lets "a/../b.spe" and
  // "b.spe" count as one entry, which moves to the front.
  if (error) absolute = path;
  history_.AddFileToHistory(wxString(absolute.lexically_normal().c_str(), *wxConvFileName));
  save();
  show();
}

std::optional<std::string> recent_files::file_of(wxWindowID id) const {
  // The lower bound is tested first, as a negative difference would turn into a huge index. With
  // first_id_ 100 and three files, 102 gives index 2 and 103 gives nothing.
  if (id < first_id_ || std::size_t(id - first_id_) >= history_.GetCount()) return std::nullopt;
  return std::string(history_.GetHistoryFile(std::size_t(id - first_id_)).fn_str());
}

void recent_files::remove(wxWindowID id) {
  if (!file_of(id)) return;
  history_.RemoveFileFromHistory(std::size_t(id - first_id_));
  save();
  show();
}

void recent_files::save() {
  // Never a configuration made on demand: that would write into the home
  // folder of whoever runs the code.
  wxConfigBase* config = wxConfigBase::Get(false);
  if (!config) return;
  const wxString previous_path = config->GetPath();
  // Old entries go first, so that none outlasts a shorter list.
  config->DeleteGroup(settings_group);
  config->SetPath(settings_group);
  history_.Save(*config);
  config->SetPath(previous_path);
  flush_app_config();
}

void recent_files::show() {
  while (menu_->GetMenuItemCount() > 0) menu_->Destroy(menu_->FindItemByPosition(0));
  if (history_.GetCount() == 0) {
    menu_->Append(none_id_, "(none)")->Enable(false);
    return;
  }
  std::vector<wxString> paths;
  for (std::size_t i = 0; i < history_.GetCount(); ++i) paths.push_back(history_.GetHistoryFile(i));
  const std::vector<wxString> labels = recent_file_labels(paths);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    menu_->Append(first_id_ + int(i), labels[i], paths[i]);
  }
}

}  // namespace brismere
