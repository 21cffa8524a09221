/*
 * Gives a dialog its own undo and redo accelerators and passes the resulting commands to its
 * parent, except an undo that was used up by reverting typing.
 */
#include "dialogs/undo_keys.h"

#include <vector>

#include <wx/accel.h>
#include <wx/dialog.h>

#include "dialogs/typing_revert.h"
#include "menus/main_menu.h"

namespace brismere {

namespace {

// Key modifiers and accelerator flags are separate sets of constants, so each bit is translated:
// Ctrl with Shift gives wxACCEL_CTRL | wxACCEL_SHIFT.
int accelerator_flags(int modifiers) {
  return (modifiers & wxMOD_CONTROL ? wxACCEL_CTRL : 0) |
         (modifiers & wxMOD_SHIFT ? wxACCEL_SHIFT : 0) | (modifiers & wxMOD_ALT ? wxACCEL_ALT : 0);
}

}  // namespace

void forward_undo_keys(wxDialog& dialog, std::function<void()> show_in_force) {
  std::vector<wxAcceleratorEntry> keys;
  for (const int id : {int(id_undo), int(id_redo)}) {
    for (const command_key& key : keys_of(id))
      keys.emplace_back(accelerator_flags(key.modifiers), key.key_code, id);
  }
  dialog.SetAcceleratorTable(wxAcceleratorTable(int(keys.size()), keys.data()));
  // A dialog keeps its commands to itself; these belong to the main window.
  const auto forward = [&dialog](wxCommandEvent& event) {
    if (wxWindow* owner = dialog.GetParent()) owner->GetEventHandler()->ProcessEvent(event);
  };
  // The handlers are bound to the dialog itself, so the reference they capture lasts as long as
  // they do.
  dialog.Bind(wxEVT_MENU, [forward, show_in_force](wxCommandEvent& event) {
    if (!revert_typing(wxWindow::FindFocus(), show_in_force)) forward(event);
  }, id_undo);
  dialog.Bind(wxEVT_MENU, forward, id_redo);
}

}  // namespace brismere
