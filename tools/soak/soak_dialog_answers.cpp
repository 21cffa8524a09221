/*
 * Answers the toolkit's modal dialogs from its modal hook. Enter runs before a dialog is shown,
 * and a result other than wxID_NONE settles it there: the caller gets that result and nothing
 * appears on screen. Only a file dialog that is given a path goes on to be shown, with a
 * chooser_user at work on it, and Exit then collects how it ended. Both add to one summary, which
 * take_summary hands over.
 */
#include "tools/soak/soak_dialog_answers.h"

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include "tools/soak/soak_workspace.h"

namespace brismere {

soak_dialog_answers::soak_dialog_answers(soak_workspace& workspace, std::mt19937_64& random)
    : workspace_(workspace), random_(random) {
  Register();
}

soak_dialog_answers::~soak_dialog_answers() { Unregister(); }

std::string soak_dialog_answers::take_summary() {
  std::string summary;
  summary.swap(summary_);
  return summary;
}

bool soak_dialog_answers::take_stuck_chooser() {
  const bool stuck = stuck_chooser_;
  stuck_chooser_ = false;
  return stuck;
}

void soak_dialog_answers::Exit(wxDialog* dialog) {
  auto* files = dynamic_cast<wxFileDialog*>(dialog);
  // The first Exit of a chooser drops the chooser_user below, so a further one finds none and adds
  // nothing.
  if (!files || !chooser_user_) return;
  for (const wxString& question : chooser_user_->seen().questions) {
    summary_ += ", asked \"" + question.utf8_string() + "\"";
  }
  // Has to be read before the reset. The flag stays set until take_stuck_chooser, even if a later
  // chooser goes well.
  stuck_chooser_ = stuck_chooser_ || chooser_user_->timed_out();
  chooser_user_.reset();
  chooser_dialog_ = nullptr;
  if (files->GetReturnCode() == wxID_OK) {
    last_path_ = files->GetPath().utf8_string();
    summary_ += ", chose " + last_path_ + "]";
  } else {
    summary_ += ", cancelled]";
  }
}

int soak_dialog_answers::Enter(wxDialog* dialog) {
  // True once in the given number: chance(8) cancels one file dialog in eight on average. Each
  // call draws from the run's shared generator, so adding or moving one changes what a seed
  // replays from there on.
  auto chance = [this](int in) { return std::uniform_int_distribution<int>(1, in)(random_) == 1; };
  const std::string title = dialog->GetTitle().utf8_string();
  if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
    // The toolkit's file dialog enters the hook twice on its way to the
    // screen; the user is already at it.
    if (chooser_user_ && files == chooser_dialog_) return wxID_NONE;
    if (chance(8)) {
      summary_ += " [file dialog \"" + files->GetMessage().utf8_string() + "\": cancel]";
      return wxID_CANCEL;
    }
    const std::string typed = files->HasFlag(wxFD_SAVE) ? workspace_.save_target(random_)
                                                        : workspace_.open_target(random_);
    const bool replace = !chance(4);
    // The bracket stays open here; Exit closes it with the chosen path or with "cancelled".
    summary_ += " [file dialog \"" + files->GetMessage().utf8_string() + "\": type " + typed +
                (replace ? "" : ", declining every question");
    chooser_user_ = std::make_unique<gui::chooser_user>(
        gui::chooser_reply{wxString::FromUTF8(typed), replace});
    chooser_dialog_ = files;
    return wxID_NONE;
  }
  if (auto* folders = dynamic_cast<wxDirDialog*>(dialog)) {
    // Recorded here because this dialog is answered without being shown, and Exit passes over
    // anything but file dialogs.
    last_path_ = workspace_.folder_target(random_);
    folders->SetPath(last_path_);
    summary_ += " [folder dialog: " + last_path_ + "]";
    return wxID_OK;
  }
  if (auto* colours = dynamic_cast<wxColourDialog*>(dialog)) {
    std::uniform_int_distribution<int> component(0, 255);
    const wxColour colour(component(random_), component(random_), component(random_));
    colours->GetColourData().SetColour(colour);
    summary_ += " [colour dialog: " + colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_string() + "]";
    return chance(5) ? wxID_CANCEL : wxID_OK;
  }
  if (dynamic_cast<wxMessageDialogBase*>(dialog)) {
    static const int answers[] = {wxID_YES, wxID_NO, wxID_CANCEL, wxID_OK};
    const int answer = answers[std::uniform_int_distribution<int>(0, 3)(random_)];
    summary_ += " [question \"" + title + "\": " + std::to_string(answer) + "]";
    return answer;
  }
  // A dialog of the editor's own: its defaults, or cancelled.
  const int answer = chance(2) ? wxID_OK : wxID_CANCEL;
  summary_ += " [dialog \"" + title + "\": " + (answer == wxID_OK ? "OK" : "cancel") + "]";
  return answer;
}

}  // namespace brismere
