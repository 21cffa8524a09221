#pragma once

class wxDialog;

namespace brismere {

// The Edit menu's undo and redo keys work in an editor as in the main window:
// they undo and redo the last edit, through the main window (the dialog's
// parent), which keeps the history.
void forward_undo_keys(wxDialog& dialog);

}  // namespace brismere
