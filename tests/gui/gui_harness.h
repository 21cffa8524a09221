#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>
#include <wx/window.h>

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;
class wxWindow;

namespace brismere {

class MyFrame;
class TestGLCanvas;

// Helpers for tests that drive the real application under Xvfb: the test
// binary's main starts MyApp as the program does, each test process gets a
// fresh main window, and events are the toolkit's own, sent to real controls.
namespace gui {

using std::chrono::milliseconds;

// Runs the event loop (events, paints, idle) for about `duration`.
void pump(milliseconds duration);

// Runs the event loop until `done` holds or `timeout` passes; returns `done()`.
bool pump_until(const std::function<bool()>& done, milliseconds timeout = milliseconds(5000));

// Closes every window and starts the application afresh, as at program
// start, in the current working directory.
void restart_app();

// What the program told the user (errors and warnings) since the current
// test began; nothing is shown on screen during tests.
const std::vector<wxString>& shown_messages();

// The application's main window, or null once it has been destroyed.
MyFrame* main_frame();

// Pumps until the main window has drawn its first frame.
TestGLCanvas* shown_canvas();

void send_menu(wxWindow* frame, int id);
void send_text_enter(wxTextCtrl* field, const wxString& text);
void send_button(wxButton* button);
void send_choice(wxChoice* choice, int index);
void send_list_selection(wxListBox* list, int index);

// The most recently created top-level window of type T (dialogs included).
template <class T>
T* newest_window_of_type() {
  T* found = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* typed = dynamic_cast<T*>(window)) found = typed;
  }
  return found;
}

struct rgb_frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // bottom row first, 3 bytes a pixel

  const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 3]; }
};

// Draws one frame with the canvas's Render and reads it back from the back
// buffer before any swap (after a swap the front buffer reads black here).
rgb_frame render_and_read_back(TestGLCanvas* canvas);

// The same with the frame drawn by `draw`, in the canvas's context.
rgb_frame draw_and_read_back(TestGLCanvas* canvas, const std::function<void()>& draw);

// What the window shows on the screen now, read back from the display, rows
// top first; an empty image when it cannot be read. The window must not be
// covered by another.
wxImage screen_pixels(wxWindow* window);

}  // namespace gui

}  // namespace brismere
