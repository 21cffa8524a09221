#include "tools/gui_driver/main_window.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include "app/my_frame.h"
#include "tools/gui_driver/event_loop.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace gui {

void restart_app() {
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  pump_until([] { return wxTopLevelWindows.empty(); });
  wxTheApp->CallOnInit();
}

MyFrame* main_frame() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* frame = dynamic_cast<MyFrame*>(window); frame && !frame->IsBeingDeleted()) return frame;
  }
  return nullptr;
}

TestGLCanvas* shown_canvas() {
  MyFrame* frame = main_frame();
  if (!frame) return nullptr;
  TestGLCanvas* canvas = frame->canvas;
  pump_until([canvas] { return canvas->gl_initialised; });
  return canvas->gl_initialised ? canvas : nullptr;
}

}  // namespace gui

}  // namespace brismere
