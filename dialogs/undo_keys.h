#pragma once

#include <functional>

class wxDialog;

namespace brismere {

// The Edit menu's undo and redo keys work in an editor as in the main window:
// they undo and redo the last edit, through the main window (the dialog's
// parent), which keeps the history. In a field the user is typing in, the
// undo key first reverts the typing (see typing_revert.h): `show_in_force`
// rewrites the editor's fields that are not being typed in.
void forward_undo_keys(wxDialog& dialog, std::function<void()> show_in_force);

}  // namespace brismere
