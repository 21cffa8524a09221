#pragma once

#include <memory>
#include <random>
#include <string>

#include <wx/modalhook.h>

#include "tools/gui_driver/file_chooser_user.h"

namespace brismere {

class soak_workspace;

// Answers every modal dialog the editor opens during a soak run as a hurried
// user would: GTK's file chooser on screen, by typing a path from the
// workspace into it (an answer given without showing it leaves the chooser
// in states no user can reach), questions with any of their buttons, the
// colour dialog with a random colour. Nothing waits for a click that never
// comes.
class soak_dialog_answers : public wxModalDialogHook {
 public:
  soak_dialog_answers(soak_workspace& workspace, std::mt19937_64& random);
  ~soak_dialog_answers() override;

  // What the last answered dialog was and what it got, for the action log;
  // cleared by take_summary.
  std::string take_summary();
  // The path given to the last file dialog answered with OK, if any.
  const std::string& last_path() const { return last_path_; }
  void forget_last_path() { last_path_.clear(); }
  // Whether a file chooser on screen could not be answered and was
  // cancelled after its time ran out, since the last call.
  bool take_stuck_chooser();

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  soak_workspace& workspace_;
  std::mt19937_64& random_;
  std::string summary_;
  std::string last_path_;
  // At the chooser now on screen.
  std::unique_ptr<gui::chooser_user> chooser_user_;
  const wxDialog* chooser_dialog_ = nullptr;
  bool stuck_chooser_ = false;
};

}  // namespace brismere
