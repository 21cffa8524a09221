#pragma once

#include <chrono>
#include <vector>

#include <wx/string.h>

class wxFileDialog;
typedef struct _GtkWidget GtkWidget;

namespace brismere {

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

// A user at the chooser on screen from construction to destruction, acting
// once every 50 ms on what the screen shows: once the chooser shows its
// folder, types `reply.typed` and, once the field shows it and has the
// keyboard, presses its accept button; every message box that comes up (the
// chooser's own overwrite question, or the program's) is answered with
// `reply.replace`. A declined question leads back to the chooser, which the
// user then cancels, as they cancel a chooser that is still there after
// accepting once it has gone into the typed folder, or five seconds on.
// Anything still open after 20 seconds is cancelled and counts as timed out.
class chooser_user {
 public:
  explicit chooser_user(const chooser_reply& reply);
  ~chooser_user();
  chooser_user(const chooser_user&) = delete;
  chooser_user& operator=(const chooser_user&) = delete;

  const chooser_seen& seen() const { return seen_; }
  bool timed_out() const { return timed_out_; }

 private:
  void act();
  // Types reply_.typed into the chooser's location field.
  void type_into(GtkWidget* chooser);

  // Ten times the longest the chooser took to answer an accept on a machine
  // running twelve jobs on two cores.
  static constexpr std::chrono::seconds patience{5};

  chooser_reply reply_;
  std::chrono::steady_clock::time_point deadline_;
  chooser_seen seen_;
  bool timed_out_ = false;
  const void* typed_into_ = nullptr;
  bool accepted_ = false;
  std::chrono::steady_clock::time_point accepted_at_;
  bool give_up_ = false;
  unsigned source_ = 0;
};

}  // namespace gui

}  // namespace brismere
