#pragma once

#include <optional>

#include <wx/event.h>

#include "handles/handle_drag.h"

namespace brismere {

class TestGLCanvas;

// The mouse on the view's handles. A left drag that starts on a handle
// changes what the handle stands for while the mouse moves, through the
// document's edit session, as one edit named after the handle ("Move
// Emitter"), so every open editor follows it at once and one undo takes it
// back. The mouse is captured for the drag, so that it goes on outside the
// view. While a path is recorded, a drag of the emitter's cross holds the
// emitter where the mouse is, the document takes that place once a step,
// and letting go ends the recording. Other buttons change nothing: the
// right one is kept for later.
class handle_mouse {
 public:
  // How near, in pixels, the mouse must be to a handle to take it.
  static constexpr double reach_pixels = 8;

  // Listens to `canvas`'s mouse for as long as both exist.
  explicit handle_mouse(TestGLCanvas& canvas);

  bool dragging() const { return drag_.has_value(); }

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  // Gives the dragged handle's settings the mouse's place in the view.
  void DragTo(const wxPoint& mouse);
  void EndDrag();

  TestGLCanvas& canvas_;
  std::optional<handle_drag> drag_;
};

}  // namespace brismere
