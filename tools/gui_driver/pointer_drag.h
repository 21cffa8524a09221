#pragma once

#include <wx/gdicmn.h>

class wxWindow;

namespace brismere {

namespace gui {

// A user's drag with `button` (wxMOUSE_BTN_LEFT, ...) from `from` to `to`,
// in `window`'s own pixels, through the real pointer (XTest): the pointer
// goes to `from`, the button is pressed, the pointer moves there in `moves`
// equal steps and the button is released, with the event loop pumped after
// each so that the toolkit delivers every event as it would a hand's. The
// window must not be covered by another where the drag goes.
void drag_with_pointer(wxWindow* window, wxPoint from, wxPoint to, int button, int moves);

// A click with `button` at `at`, in `window`'s own pixels, through the real
// pointer, sent without pumping the event loop: a press that follows soon
// after, near it, reaches the window as a double click.
void click_with_pointer(wxWindow* window, wxPoint at, int button);

}  // namespace gui

}  // namespace brismere
