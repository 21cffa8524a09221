#include "commands/file_choice.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace brismere {

namespace {

// The chooser's own question, asked about the name the chooser never saw.
bool replacement_confirmed(wxWindow* parent, const wxFileName& file, const wxString& title) {
  wxMessageDialog question(
      parent, wxString::Format("A file named \"%s\" already exists. Do you want to replace it?",
                               file.GetFullName()),
      title, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
  question.SetExtendedMessage(wxString::Format(
      "The file already exists in \"%s\". Replacing it will overwrite its contents.",
      file.GetPath()));
  question.SetYesNoLabels("&Replace", "&Cancel");
  return question.ShowModal() == wxID_YES;
}

}  // namespace

std::optional<wxString> choose_file(wxWindow* parent, const file_question& question,
                                    remembered_folder& folder) {
  const bool saving = question.style & wxFD_SAVE;
  wxFileDialog dialog(parent, question.title, folder.folder(), question.default_file,
                      question.wildcard,
                      saving ? question.style | wxFD_OVERWRITE_PROMPT : question.style);
  while (dialog.ShowModal() == wxID_OK) {
    // The full path, never folder + name: after a typed path (or a pick from
    // search results) the chooser's folder is still the one it showed.
    wxFileName file(dialog.GetPath());
    if (saving && !file.HasExt() && !question.default_extension.empty()) {
      file.SetExt(question.default_extension);
      if (file.FileExists() && !replacement_confirmed(parent, file, question.title)) continue;
    }
    folder.remember_file(file.GetFullPath());
    return file.GetFullPath();
  }
  return std::nullopt;
}

}  // namespace brismere
