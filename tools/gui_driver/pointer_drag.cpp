/*
 * Moves and clicks the real pointer over a window, first turning the window's own coordinates into
 * the screen ones that the simulator takes.
 */
#include "tools/gui_driver/pointer_drag.h"

#include <wx/uiaction.h>
#include <wx/window.h>

#include "tools/gui_driver/event_loop.h"

namespace brismere {

namespace gui {

void drag_with_pointer(wxWindow* window, wxPoint from, wxPoint to, int button, int moves) {
  wxUIActionSimulator mouse;
  const auto move_to = [&](wxPoint p) {
    const wxPoint screen = window->ClientToScreen(p);
    mouse.MouseMove(screen.x, screen.y);
    pump(milliseconds(30));
  };
  move_to(from);
  mouse.MouseDown(button);
  pump(milliseconds(30));
  for (int i = 1; i <= moves; ++i) {
    // Each stop is measured from the start, so rounding does not add up and the last one lands on
    // `to`: 10 pixels in 3 moves stop at 3, 6 and 10.
    move_to(from + wxPoint((to.x - from.x) * i / moves, (to.y - from.y) * i / moves));
  }
  mouse.MouseUp(button);
  pump(milliseconds(50));
}

void click_with_pointer(wxWindow* window, wxPoint at, int button) {
  wxUIActionSimulator mouse;
  const wxPoint screen = window->ClientToScreen(at);
  mouse.MouseMove(screen.x, screen.y);
  mouse.MouseClick(button);
}

}  // namespace gui

}  // namespace brismere
