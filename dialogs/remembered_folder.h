#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// The folder a file dialog opens in for one kind of file: that of the file of
// this kind the user last saved or opened, or empty (the dialog's default, the
// working folder) before the first. Everything the program remembers about a
// kind's folder is here, so that keeping it between runs touches only this.
class remembered_folder {
 public:
  const wxString& folder() const { return folder_; }
  void remember_file(const wxString& path) { folder_ = wxFileName(path).GetPath(); }

 private:
  wxString folder_;
};

// One remembered folder for each kind of file the program asks for; the main
// window keeps them for as long as it runs.
struct dialog_folders {
  remembered_folder emitter_files;  // exported and imported alike
  remembered_folder screenshots;
};
