#pragma once

#include <wx/filedlg.h>
#include <wx/testing.h>

#include "app/my_frame.h"
#include "tests/gui/gui_harness.h"
#include "tests/gui/real_file_chooser.h"

namespace brismere {

// What a file dialog was built with, as the user would have seen it.
struct file_dialog_seen {
  bool shown = false;
  wxWindow* parent = nullptr;
  wxString title;
  wxString directory;
  wxString file;
  wxString wildcard;
  long style = 0;
};

// Answers a modal wxFileDialog (inside wxTEST_DIALOG) without showing it:
// records its settings, then returns `id`, with `path` typed into the chooser
// when that is wxID_OK, so that the dialog reports it as GTK's chooser does
// (a full path typed while the chooser shows another folder).
class file_dialog_answer : public wxExpectModalBase<wxFileDialog, file_dialog_answer> {
 public:
  file_dialog_answer(const wxString& path, file_dialog_seen& seen, int id = wxID_OK)
      : path_(path), seen_(&seen), id_(id) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    seen_->shown = true;
    seen_->parent = dialog->GetParent();
    seen_->title = dialog->GetMessage();
    seen_->directory = dialog->GetDirectory();
    seen_->file = dialog->GetFilename();
    seen_->wildcard = dialog->GetWildcard();
    seen_->style = dialog->GetWindowStyle();
    if (id_ == wxID_OK) gui::type_into_chooser(dialog, path_);
    return id_;
  }

 private:
  wxString path_;
  file_dialog_seen* seen_;
  int id_;
};

// Runs a menu command of the main window whose one file dialog is answered
// with `path` (or cancelled); any other modal dialog fails the test.
inline file_dialog_seen run_file_command(int menu_id, const wxString& path, int id = wxID_OK) {
  file_dialog_seen seen;
  wxTEST_DIALOG(gui::send_menu(gui::main_frame(), menu_id), file_dialog_answer(path, seen, id));
  return seen;
}

}  // namespace brismere
