#pragma once

#include <wx/string.h>

namespace brismere {

// The folder each kind of file dialog last used, kept between runs in the
// application-wide configuration ("/Folders/<purpose>"), so that a dialog
// opens where the user was last time.

// The folder kept for `purpose`, or empty when none is kept, it no longer
// exists or no configuration is installed: the dialog's own default then.
wxString kept_folder(const wxString& purpose);

// Keeps the folder of `chosen_file` for `purpose`.
void keep_folder(const wxString& purpose, const wxString& chosen_file);

// The purposes the editor's dialogs use.
inline constexpr char screenshot_folder[] = "Screenshots";
inline constexpr char emitter_folder[] = "Emitters";

}  // namespace brismere
