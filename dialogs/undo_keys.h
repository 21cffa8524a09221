#pragma once

class wxDialog;

namespace brismere {

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y work in an editor as in the main window:
// they undo and redo the last edit, through the main window (the dialog's
// parent), which keeps the history.
void forward_undo_keys(wxDialog& dialog);

}  // namespace brismere
