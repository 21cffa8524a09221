#include "dialogs/undo_keys.h"

#include <wx/accel.h>
#include <wx/dialog.h>

namespace brismere {

void forward_undo_keys(wxDialog& dialog) {
  wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'Z', wxID_UNDO},
      {wxACCEL_CTRL | wxACCEL_SHIFT, 'Z', wxID_REDO},
      {wxACCEL_CTRL, 'Y', wxID_REDO},
  };
  dialog.SetAcceleratorTable(wxAcceleratorTable(int(std::size(keys)), keys));
  // A dialog keeps its commands to itself; these belong to the main window.
  const auto forward = [&dialog](wxCommandEvent& event) {
    if (wxWindow* owner = dialog.GetParent()) owner->GetEventHandler()->ProcessEvent(event);
  };
  dialog.Bind(wxEVT_MENU, forward, wxID_UNDO);
  dialog.Bind(wxEVT_MENU, forward, wxID_REDO);
}

}  // namespace brismere
