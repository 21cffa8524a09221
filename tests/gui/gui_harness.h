#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

#include "engine/standard_emitter.h"

#include "tools/gui_driver/event_loop.h"
#include "tools/gui_driver/gl_read_back.h"
#include "tools/gui_driver/main_window.h"
#include "tools/gui_driver/screen_pixels.h"
#include "tools/gui_driver/toolkit_events.h"

namespace brismere {

// Helpers for tests that drive the real application under Xvfb: the test
// binary's main starts MyApp as the program does, each test process gets a
// fresh main window, and events are the toolkit's own, sent to real controls
// (tools/gui_driver).
namespace gui {

// What the program told the user (errors and warnings) since the current
// test began; nothing is shown on screen during tests.
const std::vector<wxString>& shown_messages();

// Sets the running program's live emitter up for a test the way the program
// changes it, through the document's edit session: a change of settings is
// an edit ("Test Set-up"), one of the particles alone is none.
void set_up_live_emitter(const std::function<void(standard_emitter&)>& change);

}  // namespace gui

}  // namespace brismere
