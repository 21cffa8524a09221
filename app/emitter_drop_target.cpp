/*
 * Walks the dropped files in order and hands the first with an spe extension, in any letter case,
 * to the frame, whose import result becomes the drop's.
 */
#include "app/emitter_drop_target.h"

#include <wx/filename.h>
#include <wx/log.h>

#include "app/my_frame.h"

namespace brismere {

bool emitter_drop_target::OnDropFiles(wxCoord, wxCoord, const wxArrayString& files) {
  for (const wxString& file : files) {
    if (wxFileName(file).GetExt().Lower() == "spe")
      return frame_.ImportEmitterFile(std::string(file.fn_str()));
  }
  if (!files.empty())
    wxLogWarning("\"%s\" was not imported: only emitter files (.spe) can be dropped here.",
                 files[0]);
  return false;
}

}  // namespace brismere
