#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

class wxFileDialog;

// GTK's own file chooser, driven as a user drives it. The toolkit's test hook
// answers a file dialog without showing it, which hides how the chooser
// reports a choice (a full path typed while it shows another folder, say);
// these helpers go through the chooser itself.
namespace gui {

// Types `path` into the chooser's location field, as a user does after
// ctrl+L or "/": the chooser then answers with that file, whatever folder it
// shows. Works whether or not the chooser is on screen.
void type_into_chooser(wxFileDialog* dialog, const wxString& path);

// How the user answers.
struct chooser_reply {
  wxString typed;        // a full path, typed into the location field
  bool replace = true;   // the answer to every "replace the existing file?" question
};

// What the user saw.
struct chooser_seen {
  bool shown = false;
  wxString title;
  wxString folder;                  // the folder the chooser showed on opening
  std::vector<wxString> questions;  // message boxes met on the way, in order
};

// Runs `command`, which shows a wxFileDialog modally, and answers the real
// chooser on screen: once it shows its folder, types `reply.typed` and presses
// its accept button; every message box that comes up (the chooser's own
// overwrite question, or the program's) is answered with `reply.replace`. A
// declined question leads back to the chooser, which the user then cancels.
// Anything still open after 20 seconds is cancelled and fails the test, so
// that a test cannot hang.
chooser_seen answer_real_chooser(const std::function<void()>& command, const chooser_reply& reply);

}  // namespace gui
