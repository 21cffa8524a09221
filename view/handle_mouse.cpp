#include "view/handle_mouse.h"

#include "view/test_gl_canvas.h"

namespace brismere {

handle_mouse::handle_mouse(TestGLCanvas& canvas) : canvas_(canvas) {
  canvas_.Bind(wxEVT_LEFT_DOWN, &handle_mouse::OnLeftDown, this);
  // A press soon after a click, near it, comes as a double click instead:
  // a user who clicks a handle and then drags it at once still drags it.
  canvas_.Bind(wxEVT_LEFT_DCLICK, &handle_mouse::OnLeftDown, this);
  canvas_.Bind(wxEVT_MOTION, &handle_mouse::OnMotion, this);
  canvas_.Bind(wxEVT_LEFT_UP, &handle_mouse::OnLeftUp, this);
  canvas_.Bind(wxEVT_MOUSE_CAPTURE_LOST, &handle_mouse::OnCaptureLost, this);
}

void handle_mouse::OnLeftDown(wxMouseEvent& event) {
  event.Skip();
  canvas_.SetFocus();
  if (!canvas_.HandlesShown() || drag_) return;
  const handle_layout layout = canvas_.HandleLayout();
  const view_point at = canvas_.ViewPointAt(event.GetPosition());
  const handle_kind handle = handle_at(layout, at, reach_pixels * canvas_.PixelInView());
  if (handle == handle_kind::none) return;
  drag_.emplace(handle, layout, at);
  canvas_.CaptureMouse();
}

void handle_mouse::OnMotion(wxMouseEvent& event) {
  event.Skip();
  if (drag_) DragTo(event.GetPosition());
}

void handle_mouse::DragTo(const wxPoint& mouse) {
  const view_point at = canvas_.ViewPointAt(mouse);
  const handle_drag& drag = *drag_;
  effect_document& document = canvas_.document();
  if (document.recording() && drag.handle() == handle_kind::emitter) {
    // Taken once a step by the document, not an edit of its own.
    const view_point place = drag.place_for(at);
    document.hold_emitter_at(place.x, place.y);
    return;
  }
  document.session().edit_in_gesture(
      drag_edit_name(drag.handle()), [&](standard_emitter& emitter) { drag.move_to(at, emitter); });
  // Paused, the view is drawn only when asked.
  canvas_.Refresh(false);
}

void handle_mouse::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  if (!drag_) return;
  DragTo(event.GetPosition());
  EndDrag();
}

void handle_mouse::OnCaptureLost(wxMouseCaptureLostEvent&) { EndDrag(); }

void handle_mouse::EndDrag() {
  const bool held = drag_ && drag_->handle() == handle_kind::emitter;
  drag_.reset();
  effect_document& document = canvas_.document();
  document.session().end_gesture();
  if (canvas_.HasCapture()) canvas_.ReleaseMouse();
  // Letting go of the emitter, or losing the mouse, ends a recording.
  if (held && document.recording()) document.finish_recording(frame_loop_now());
}

}  // namespace brismere
