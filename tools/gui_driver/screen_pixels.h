#pragma once

#include <wx/image.h>

class wxWindow;

namespace brismere {

namespace gui {

// What the window shows on the screen now, read back from the display, rows
// top first; an empty image when it cannot be read. The window must not be
// covered by another.
wxImage screen_pixels(wxWindow* window);

}  // namespace gui

}  // namespace brismere
