#pragma once

namespace brismere {

// The Playback menu's shortcuts: the command (a menu id of MyFrame) a key
// with its modifiers (wxMOD_* flags) stands for, or 0. The main window acts
// on them before the view sees the key, because GTK's menu accelerators
// never see plain keys such as Space or Right while the OpenGL view has the
// focus.
int playback_command_for_key(int key_code, int modifiers);

}  // namespace brismere
