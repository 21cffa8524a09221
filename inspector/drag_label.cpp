/*
 * Turns a press, sideways motion and release on a painted text into begin, move and end calls.
 * dragging_ is set on the press and gates the rest, so move and end come only after begin. The
 * mouse is captured in between, so motion outside the label still counts.
 */
#include "inspector/drag_label.h"

#include <wx/cursor.h>
#include <wx/dcclient.h>

namespace brismere {

drag_label::drag_label(wxWindow* parent, const wxString& text, drag_handlers handlers)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      handlers_(std::move(handlers)) {
  SetLabel(text);
  SetCursor(wxCursor(wxCURSOR_SIZEWE));
  SetBackgroundStyle(wxBG_STYLE_SYSTEM);
  Bind(wxEVT_PAINT, &drag_label::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &drag_label::OnLeftDown, this);
  Bind(wxEVT_MOTION, &drag_label::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &drag_label::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &drag_label::OnCaptureLost, this);
  // Needs the label set above, since the best size is measured from it.
  SetInitialSize();
}

wxSize drag_label::DoGetBestClientSize() const {
  const wxSize text = GetTextExtent(GetLabel());
  return wxSize(text.x + FromDIP(4), text.y + FromDIP(4));
}

void drag_label::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetFont(GetFont());
  dc.SetTextForeground(GetForegroundColour());
  const wxSize text = dc.GetTextExtent(GetLabel());
  dc.DrawText(GetLabel(), 0, (GetClientSize().y - text.y) / 2);
}

void drag_label::OnLeftDown(wxMouseEvent& event) {
  if (dragging_) return;
  dragging_ = true;
  drag_start_x_ = event.GetX();
  CaptureMouse();
  if (handlers_.begin) handlers_.begin(pace_of(event));
}

step_pace drag_label::pace_of(const wxMouseEvent& event) {
  return event.ShiftDown() ? step_pace::fine
         : event.ControlDown() ? step_pace::coarse
                               : step_pace::normal;
}

void drag_label::OnMotion(wxMouseEvent& event) {
  if (!dragging_) return;
  // Measured from the press, not the last motion: pressed at 40, a pointer at 55 gives 15 and one
  // at 37 gives -3.
  if (handlers_.move) handlers_.move(event.GetX() - drag_start_x_, pace_of(event));
}

void drag_label::OnLeftUp(wxMouseEvent& event) {
  if (!dragging_) return;
  OnMotion(event);
  if (HasCapture()) ReleaseMouse();
  EndDrag();
}

// The capture is already gone here, so it is not released.
void drag_label::OnCaptureLost(wxMouseCaptureLostEvent&) { EndDrag(); }

void drag_label::EndDrag() {
  if (!dragging_) return;
  dragging_ = false;
  if (handlers_.end) handlers_.end();
}

}  // namespace brismere
