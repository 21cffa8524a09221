/*
 * Holds what windows with draggable marks share: capture, the moving state, and the keys that
 * remove a mark. A derived window finds the pressed mark and calls begin_move; motions then reach
 * its move_to until a release or a lost capture ends the move.
 */
#include "inspector/dragged_marks.h"

#include <utility>

namespace brismere {

dragged_marks::dragged_marks(wxWindow* parent, drag_reports reports)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      reports_(std::move(reports)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_MOTION, &dragged_marks::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &dragged_marks::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { EndMove(); });
  Bind(wxEVT_KEY_DOWN, &dragged_marks::OnKeyDown, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) { Refresh(); event.Skip(); });
}

void dragged_marks::begin_move(const wxPoint& press) {
  moving_ = true;
  press_ = press;
  CaptureMouse();
  if (reports_.begin_move) reports_.begin_move();
}

void dragged_marks::OnMotion(wxMouseEvent& event) {
  // press_ holds until left_press reports that the pointer has left it, so a mere click moves
  // nothing; once it is cleared, motions back near the press count too.
  if (!moving_ || (press_ && !left_press(*press_, event.GetPosition()))) return;
  press_.reset();
  move_to(event.GetPosition());
}

void dragged_marks::OnLeftUp(wxMouseEvent& event) {
  if (!moving_) return;
  OnMotion(event);
  if (HasCapture()) ReleaseMouse();
  EndMove();
}

void dragged_marks::EndMove() {
  if (!moving_) return;
  // Cleared first, so that end_move is reported once even if EndMove is called again.
  moving_ = false;
  Refresh();
  if (reports_.end_move) reports_.end_move();
}

void dragged_marks::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if ((key == WXK_DELETE || key == WXK_BACK) && selected_ >= 0 && reports_.remove) {
    reports_.remove();
    return;
  }
  event.Skip();
}

}  // namespace brismere
