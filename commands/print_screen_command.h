#pragma once

#include "commands/remembered_folder.h"

class wxWindow;

namespace brismere {

class TestGLCanvas;

// Asks for a file name ("screenshot.bmp" by default, in the folder of the last
// screenshot) and saves what the view shows into it, in the format of the
// name's extension; a name without one is saved as BMP with ".bmp" added. An
// existing file is replaced only with the user's yes, and only by a complete
// new one. Cancelling does nothing; a failure leaves any old file and tells the
// user why.
void run_print_screen_command(wxWindow* parent, TestGLCanvas* canvas,
                              remembered_folder& folder);

}  // namespace brismere
