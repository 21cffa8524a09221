/*
 * Finds the menu command for a key press by searching a small constant table, keeping no state
 * between calls.
 */
#include "app/playback_keys.h"

#include <wx/defs.h>

#include "app/my_frame.h"

namespace brismere {

int playback_command_for_key(int key_code, int modifiers) {
  struct shortcut {
    int key_code;
    int modifiers;
    int command;
  };
  // The same keys the menu labels show.
  static constexpr shortcut shortcuts[] = {
      {WXK_SPACE, wxMOD_NONE, id_pause_resume}, {WXK_RIGHT, wxMOD_NONE, id_step_frame},
      {'.', wxMOD_NONE, id_step_frame},         {'R', wxMOD_CONTROL, id_restart},
      {'[', wxMOD_NONE, id_slower},             {']', wxMOD_NONE, id_faster},
  };
  for (const shortcut& s : shortcuts) {
    // Modifiers must match exactly: Ctrl+R gives id_restart, while plain R or Ctrl+Shift+R falls
    // through to 0.
    if (s.key_code == key_code && s.modifiers == modifiers) return s.command;
  }
  return 0;
}

}  // namespace brismere
