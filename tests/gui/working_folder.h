#pragma once

#include <wx/filefn.h>
#include <wx/string.h>

namespace brismere {

// The program's working folder, changed for the scope: a file dialog opens
// there, so a command that loses the folder the user typed writes into it
// instead of into the project folder the GUI tests run in.
class scoped_working_folder {
 public:
  explicit scoped_working_folder(const wxString& folder) : previous_(wxGetCwd()) {
    wxSetWorkingDirectory(folder);
  }
  ~scoped_working_folder() { wxSetWorkingDirectory(previous_); }

  // The working folder before this one.
  const wxString& previous() const { return previous_; }
  scoped_working_folder(const scoped_working_folder&) = delete;
  scoped_working_folder& operator=(const scoped_working_folder&) = delete;

 private:
  wxString previous_;
};

}  // namespace brismere
