#pragma once

#include <string>

#include "frames/frame_export_settings.h"

class wxConfigBase;

namespace brismere {

// The choices of the last frame export, kept between exports and runs in
// the configuration ("/Export/..."), so that Export Frames opens as the user
// left it. The output's folder is kept, not its name: each export is named
// after its effect (exported_name).

// `settings` with each kept choice put in that is readable and in range;
// the others stay as they are.
frame_export_settings with_kept_export_choices(const wxConfigBase& config,
                                               frame_export_settings settings);
void keep_export_choices(wxConfigBase& config, const frame_export_settings& settings);

// The folder of the last export, or empty when none is kept or it is gone.
std::string kept_export_folder(const wxConfigBase& config);

// What an export of the effect kept in `effect_file` is called in `folder`:
// the file's name without its extension ("effect" for an effect never saved),
// with ".png" for a sheet.
std::string exported_name(const std::string& folder, const std::string& effect_file,
                          frame_output output);

}  // namespace brismere
