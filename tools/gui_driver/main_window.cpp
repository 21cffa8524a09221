#include "tools/gui_driver/main_window.h"

#include <wx/app.h>
#include <wx/splitter.h>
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

bool resize_view(const wxSize& size) {
  MyFrame* frame = main_frame();
  if (!frame) return false;
  TestGLCanvas* canvas = frame->canvas;
  // The frame's client area holds the status bar below the view and the
  // inspector beside it, whose splitter keeps the view's width at its sash.
  const int below = frame->GetClientSize().y - canvas->GetClientSize().y;
  const int beside = frame->GetClientSize().x - canvas->GetClientSize().x;
  frame->SetClientSize(size.x + beside, size.y + below);
  auto* splitter = dynamic_cast<wxSplitterWindow*>(canvas->GetParent());
  const auto place_sash = [&] {
    if (splitter && splitter->IsSplit()) splitter->SetSashPosition(size.x);
  };
  place_sash();
  if (!pump_until([&] {
        if (canvas->GetClientSize().x != size.x) place_sash();
        return canvas->GetClientSize() == size;
      })) {
    return false;
  }
  pump(milliseconds(100));
  // The window system may still have refused the size (a window holds its
  // menu bar's width).
  return canvas->GetClientSize() == size && canvas->MakeContextCurrent();
}

}  // namespace gui

}  // namespace brismere
