#pragma once

#include <vector>

#include <wx/string.h>

namespace brismere {

// The Open Recent items' labels for `paths` (absolute, newest first), in the
// same order. Every item reads alike: its number as the mnemonic, then the
// file's name; where two of the files share a name, each of those names its
// folder too ("&2 fire.spe (/home/me/old)"), so that every item can be told
// apart. A "&" in a name shows as itself.
std::vector<wxString> recent_file_labels(const std::vector<wxString>& paths);

}  // namespace brismere
