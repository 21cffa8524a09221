#pragma once

#include <wx/gdicmn.h>

namespace brismere {

class MyFrame;
class TestGLCanvas;

namespace gui {

// Closes every window and starts the application afresh, as at program
// start, in the current working directory.
void restart_app();

// The application's main window, or null once it has been destroyed.
MyFrame* main_frame();

// Pumps until the main window's view has drawn its first frame; null when
// it does not.
TestGLCanvas* shown_canvas();

// Gives the main window's view `size` (in logical pixels) and pumps until it
// has it and has drawn at it; false when it does not get it.
bool resize_view(const wxSize& size);

}  // namespace gui

}  // namespace brismere
