#pragma once

#include <functional>

class wxWindow;

namespace brismere {

// Ctrl+Z reverts typing before it undoes an edit: text typed into a field and
// not yet committed is the newest change the user made, and an undo that
// passed it by would take back an older edit unseen, then lose that edit's
// redo once leaving the field committed the text.
//
// When `focus` is a text field the user has typed into since it was last
// committed or shown, makes it show the value in force again (through
// `show_in_force`, which rewrites every field not being typed in, as an
// editor does after a change from elsewhere) and returns true; otherwise
// changes nothing and returns false, and the undo goes to the history.
// Every editor's undo key comes here first (forward_undo_keys); an editor
// that is not a dialog calls it from its own undo.
bool revert_typing(wxWindow* focus, const std::function<void()>& show_in_force);

}  // namespace brismere
