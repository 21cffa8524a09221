#include "view/wheel_zoom.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/setting_table.h"
#include "runtime/emitter_writer.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace {

// The view's width grows this many times for each notch toward the user.
constexpr double notch_factor = 1.1;

}  // namespace

wheel_zoom::wheel_zoom(TestGLCanvas& canvas) : canvas_(canvas) {
  canvas_.Bind(wxEVT_MOUSEWHEEL, &wheel_zoom::OnWheel, this);
  canvas_.Bind(wxEVT_LEFT_DOWN, &wheel_zoom::OnButton, this);
  canvas_.Bind(wxEVT_MIDDLE_DOWN, &wheel_zoom::OnButton, this);
  canvas_.Bind(wxEVT_RIGHT_DOWN, &wheel_zoom::OnButton, this);
  // The second press of a double click comes as an event of its own.
  canvas_.Bind(wxEVT_LEFT_DCLICK, &wheel_zoom::OnButton, this);
  canvas_.Bind(wxEVT_MIDDLE_DCLICK, &wheel_zoom::OnButton, this);
  canvas_.Bind(wxEVT_RIGHT_DCLICK, &wheel_zoom::OnButton, this);
  rest_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EndGesture(); });
}

void wheel_zoom::OnWheel(wxMouseEvent& event) {
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelDelta() == 0) {
    event.Skip();
    return;
  }
  const double notches = double(event.GetWheelRotation()) / event.GetWheelDelta();
  const setting_row& row = *find_setting("zoom");
  effect_document& document = canvas_.document();
  const double width = std::clamp(document.emitter().zoom * std::pow(notch_factor, -notches),
                                  row.lowest, row.highest);
  document.session().edit_in_gesture(
      std::string("Change ") + row.label,
      [width](standard_emitter& emitter) { emitter.zoom = as_written(float(width)); });
  turning_ = true;
  rest_.StartOnce(gesture_pause_ms);
  // Paused, the view is drawn only when asked.
  canvas_.Refresh(false);
}

void wheel_zoom::OnButton(wxMouseEvent& event) {
  event.Skip();
  // A drag that starts now is an edit of its own.
  EndGesture();
}

void wheel_zoom::EndGesture() {
  rest_.Stop();
  if (!turning_) return;
  turning_ = false;
  canvas_.document().session().end_gesture();
}

}  // namespace brismere
