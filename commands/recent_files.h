#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <wx/filehistory.h>

class wxMenu;

namespace brismere {

// The "Open Recent" list: the last ten emitter files imported or exported,
// newest first, shown in `menu` with the item ids first_id .. first_id + 9
// (labelled by recent_file_labels; a disabled "(none)" with id `none_id`
// while the list is empty) and kept between runs in the application's
// settings (wxConfigBase::Get(), group "/RecentFiles"). Every change is
// written at once, so a crash loses nothing.
class recent_files {
 public:
  static constexpr std::size_t capacity = 10;

  recent_files(wxMenu* menu, wxWindowID first_id, wxWindowID none_id);
  recent_files(const recent_files&) = delete;
  recent_files& operator=(const recent_files&) = delete;

  // Puts `path` (made absolute) first, dropping the oldest beyond ten.
  void add(const std::string& path);

  // The file of the menu item `id`, if it is one of the list's.
  std::optional<std::string> file_of(wxWindowID id) const;

  // Drops the file of the menu item `id`.
  void remove(wxWindowID id);

  std::size_t size() const { return history_.GetCount(); }

 private:
  void save();
  // The menu shows the list anew: the toolkit's history labels its items by
  // a rule of its own (full paths for files outside the first one's folder).
  void show();

  wxMenu* menu_;
  wxWindowID first_id_;
  wxWindowID none_id_;
  wxFileHistory history_;
};

}  // namespace brismere
