#pragma once

#include <vector>

namespace brismere {

// Where a new editor window goes on the screen: beside the main window, so
// that it does not cover the running view, and clear of the editors already
// open where there is room. Plain geometry in screen coordinates, so that it
// can be checked without a display.

struct screen_rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The top-left corner for an editor of `width` x `height`. Of the places
// right of, left of, below and above the main window and below or right of
// each open editor, all moved inside `work_area`, the first that covers the
// least of the main window, then the least of the open editors.
screen_rect place_editor(int width, int height, const screen_rect& main_window,
                         const screen_rect& work_area, const std::vector<screen_rect>& open_editors);

}  // namespace brismere
