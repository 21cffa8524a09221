#pragma once

#include <optional>

#include <wx/string.h>

#include "commands/remembered_folder.h"

class wxWindow;

namespace brismere {

// What a file dialog asks for.
struct file_question {
  wxString title;
  wxString default_file;
  wxString wildcard;
  long style = 0;               // wxFD_OPEN or wxFD_SAVE
  wxString default_extension;   // saves: given to a name typed without one
};

// Asks with the toolkit's file dialog, which opens in `folder`, and returns the
// full path chosen, or nothing when the user cancels; the folder of a choice is
// remembered in `folder`. A save gets the default extension when the name has
// none, and asks before an existing file is replaced: the chooser asks about
// the name as the user gave it, this function about a name it extended. A user
// who declines is back at the chooser.
std::optional<wxString> choose_file(wxWindow* parent, const file_question& question,
                                    remembered_folder& folder);

}  // namespace brismere
