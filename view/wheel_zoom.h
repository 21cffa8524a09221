#pragma once

#include <wx/event.h>
#include <wx/timer.h>

namespace brismere {

class TestGLCanvas;

// The mouse wheel over the view zooms it about the view's centre (the
// scene's origin, which the view always centres on): a notch away from the
// user shows a tenth less of the scene, a notch toward the user a tenth
// more, within the zoom's range. The zoom is the effect's, so each turn is
// an edit; the notches of one turn of the wheel, until it rests for a
// moment or a button is pressed, are one step to undo, as a drag is.
class wheel_zoom {
 public:
  // How long the wheel rests before its next notch starts a new edit.
  static constexpr int gesture_pause_ms = 400;

  // Listens to `canvas`'s wheel for as long as both exist.
  explicit wheel_zoom(TestGLCanvas& canvas);

 private:
  void OnWheel(wxMouseEvent& event);
  void OnButton(wxMouseEvent& event);
  void EndGesture();

  TestGLCanvas& canvas_;
  wxTimer rest_;
  bool turning_ = false;
};

}  // namespace brismere
