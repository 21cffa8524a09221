#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include "settings/dialog_folders.h"

namespace brismere {

// The folder a file dialog opens in for one kind of file: that of the file of
// this kind the user last saved or opened, in this run or an earlier one (see
// settings/dialog_folders.h), or empty (the dialog's default, the working
// folder) before the first.
class remembered_folder {
 public:
  explicit remembered_folder(const char* purpose) : purpose_(purpose) {}

  wxString folder() const { return folder_.empty() ? kept_folder(purpose_) : folder_; }
  void remember_file(const wxString& path) {
    folder_ = wxFileName(path).GetPath();
    keep_folder(purpose_, path);
  }

 private:
  const char* purpose_;
  wxString folder_;
};

// One remembered folder for each kind of file the program asks for; the main
// window keeps them for as long as it runs.
struct dialog_folders {
  remembered_folder emitter_files{emitter_folder};  // exported and imported alike
  remembered_folder screenshots{screenshot_folder};
};

}  // namespace brismere
