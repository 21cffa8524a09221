/*
 * Asks for an emitter file by handing choose_file the emitter wildcard and the "spe" extension.
 */
#include "commands/emitter_file_dialog.h"

#include "commands/file_choice.h"

namespace brismere {

std::optional<std::string> choose_emitter_file(wxWindow* parent, const wxString& title,
                                               const wxString& default_file, long style,
                                               remembered_folder& folder) {
  const auto path =
      choose_file(parent, {title, default_file, emitter_file_wildcard, style, "spe"}, folder);
  // On a cancel choose_file has left `folder` as it was.
  if (!path) return std::nullopt;
  return std::string(path->fn_str());
}

}  // namespace brismere
