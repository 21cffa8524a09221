#pragma once

#include <wx/string.h>

namespace brismere {

// The user's settings file, where the desktop keeps such files:
// $XDG_CONFIG_HOME/brismere/settings.conf (~/.config when unset).
wxString user_settings_file();

// Makes a configuration kept in `file` the application-wide one
// (wxConfigBase::Get), after writing and removing any installed before. A
// missing, damaged or unreadable file gives an empty configuration, so every
// setting takes its default; nothing is reported.
void install_app_config(const wxString& file);

// Writes the application-wide configuration to its file and removes it. The
// file is replaced only by a complete new one; when it cannot be written the
// settings of this run are lost and the old file stays, silently.
void close_app_config();

// Writes the application-wide configuration to its file now, as
// close_app_config does, and keeps it installed.
void flush_app_config();

}  // namespace brismere
