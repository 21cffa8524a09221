#pragma once

#include <functional>

#include <wx/window.h>

#include "inspector/drag_step.h"

namespace brismere {

// A field's label that changes the field's value when dragged sideways, as
// in other effect editors: pressing the left button on it starts a drag,
// each move reports how many pixels the pointer is right of where the drag
// began (Shift held: fine, Ctrl held: coarse), releasing ends it. Drawn as
// plain text with the sideways-arrows pointer over it, so that it reads as
// a label and tells that it can be dragged.
class drag_label : public wxWindow {
 public:
  struct drag_handlers {
    std::function<void(step_pace pace)> begin;
    std::function<void(int pixels, step_pace pace)> move;
    std::function<void()> end;
  };

  drag_label(wxWindow* parent, const wxString& text, drag_handlers handlers);

  bool AcceptsFocus() const override { return false; }

 protected:
  wxSize DoGetBestClientSize() const override;

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void EndDrag();
  static step_pace pace_of(const wxMouseEvent& event);

  drag_handlers handlers_;
  bool dragging_ = false;
  int drag_start_x_ = 0;
};

}  // namespace brismere
