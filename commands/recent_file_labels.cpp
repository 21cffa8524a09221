#include "commands/recent_file_labels.h"

#include <algorithm>

#include <wx/filename.h>

namespace brismere {

namespace {

// A menu takes "&" as the mark of its mnemonic.
wxString shown_literally(wxString text) {
  text.Replace("&", "&&");
  return text;
}

}  // namespace

std::vector<wxString> recent_file_labels(const std::vector<wxString>& paths) {
  std::vector<wxString> names;
  for (const wxString& path : paths) names.push_back(wxFileName(path).GetFullName());
  std::vector<wxString> labels;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    wxString label = shown_literally(names[i]);
    if (std::count(names.begin(), names.end(), names[i]) > 1)
      label += " (" + shown_literally(wxFileName(paths[i]).GetPath()) + ")";
    // Ten items: the tenth's mnemonic is its 0.
    labels.push_back(wxString::Format("&%d ", int((i + 1) % 10)) + label);
  }
  return labels;
}

}  // namespace brismere
