#pragma once

class TestGLCanvas;
class wxWindow;

// Asks for a file name ("screenshot.bmp" by default) and saves what the view
// shows into it, in the format of the name's extension; a name without one is
// saved as BMP with ".bmp" added. An existing file is replaced without a
// question, but only by a complete new one. Cancelling does nothing; a failure
// leaves any old file and tells the user why.
void run_print_screen_command(wxWindow* parent, TestGLCanvas* canvas);
