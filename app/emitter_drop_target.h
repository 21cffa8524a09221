#pragma once

#include <wx/dnd.h>

namespace brismere {

class MyFrame;

// Imports an emitter file (.spe) dropped on the window it is set on. Of
// several files dropped, the first emitter file is imported; a drop without
// one is refused and the user told.
class emitter_drop_target : public wxFileDropTarget {
 public:
  explicit emitter_drop_target(MyFrame& frame) : frame_(frame) {}

  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

 private:
  MyFrame& frame_;
};

}  // namespace brismere
