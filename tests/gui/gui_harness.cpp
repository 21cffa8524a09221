/*
 * Lets tests drive the program's real windows: it runs the event loop for a time or until a
 * condition holds, finds or restarts the main window, sends it input events and reads drawn pixels
 * back through OpenGL. The send functions call the handlers directly and return when these have
 * run, so whatever a handler leaves to the queue still needs pump or pump_until.
 */
#include "tests/gui/gui_harness.h"

#include <GL/gl.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/evtloop.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/my_frame.h"
#include "render/test_gl_canvas.h"

namespace brismere {

namespace gui {

namespace {

// Runs a real event loop, as the program's main loop does, so that idle
// events come only when the queue is empty; `tick` is asked every `period`
// whether to stop.
void run_loop(milliseconds period, const std::function<bool()>& tick) {
  wxGUIEventLoop loop;
  wxTimer timer;
  // Captures by reference are enough because the timer is stopped before this function returns.
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (tick()) loop.Exit();
  });
  timer.Start(int(period.count()));
  loop.Run();
  timer.Stop();
}

}  // namespace

void pump(milliseconds duration) {
  // One timer event at the end: nothing else disturbs the loop meanwhile.
  run_loop(duration, [] { return true; });
}

bool pump_until(const std::function<bool()>& done, milliseconds timeout) {
  // A condition that already holds returns without running any events.
  if (done()) return true;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  run_loop(milliseconds(10),
           [&] { return done() || std::chrono::steady_clock::now() >= deadline; });
  // Asked once more, so the result tells success from a timeout even when the condition came true
  // at the deadline. The condition is called repeatedly and must bear that.
  return done();
}

void restart_app() {
  // Destroying a top-level window only schedules its deletion for idle time, so the event loop has
  // to run before the list empties.
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  pump_until([] { return wxTopLevelWindows.empty(); });
  wxTheApp->CallOnInit();
}

MyFrame* main_frame() {
  for (wxWindow* window : wxTopLevelWindows) {
    // A frame being destroyed stays in the list until it is deleted, and must not be taken for the
    // new one.
    if (auto* frame = dynamic_cast<MyFrame*>(window); frame && !frame->IsBeingDeleted()) return frame;
  }
  return nullptr;
}

// Runs the event loop while it waits, so other pending events may be handled before it returns.
// The result is null if there is no main window or canvas, or if OpenGL is not ready in time.
TestGLCanvas* shown_canvas() {
  MyFrame* frame = main_frame();
  if (!frame || !frame->canvas) return nullptr;
  TestGLCanvas* canvas = frame->canvas;
  pump_until([canvas] { return canvas->gl_initialised; });
  return canvas->gl_initialised ? canvas : nullptr;
}

void send_menu(wxWindow* frame, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(frame);
  frame->ProcessWindowEvent(event);
}

void send_text_enter(wxTextCtrl* field, const wxString& text) {
  // ChangeValue sends no text event, so handlers see the Enter event alone, with the new text
  // already in place.
  field->ChangeValue(text);
  wxCommandEvent event(wxEVT_TEXT_ENTER, field->GetId());
  event.SetEventObject(field);
  event.SetString(text);
  field->ProcessWindowEvent(event);
}

void send_button(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

namespace {

// SetSelection from code fires no event: build the one a user's pick sends.
void send_selection(wxControlWithItems* control, wxEventType type, int index) {
  control->SetSelection(index);
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(index);
  event.SetString(control->GetString(index));
  control->ProcessWindowEvent(event);
}

}  // namespace

void send_choice(wxChoice* choice, int index) { send_selection(choice, wxEVT_CHOICE, index); }

void send_list_selection(wxListBox* list, int index) {
  send_selection(list, wxEVT_LISTBOX, index);
}

rgb_frame render_and_read_back(TestGLCanvas* canvas) {
  return draw_and_read_back(canvas, [canvas] { canvas->Render(); });
}

rgb_frame draw_and_read_back(TestGLCanvas* canvas, const std::function<void()>& draw) {
  rgb_frame frame;
  if (!canvas->MakeContextCurrent()) return frame;
  // The size is taken before drawing, so a draw that changes the viewport would not match the
  // buffer.
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  frame.width = viewport[2];
  frame.height = viewport[3];
  frame.pixels.resize(std::size_t(frame.width) * frame.height * 3);
  draw();
  glFinish();
  // By default rows are padded to multiples of 4 bytes: at 5 pixels wide, a 15-byte row would take
  // 16 and overrun the tightly sized buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  // OpenGL returns the bottom row first.
  glReadPixels(viewport[0], viewport[1], frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE,
               frame.pixels.data());
  return frame;
}

}  // namespace gui

}  // namespace brismere
