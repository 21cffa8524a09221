#pragma once

#include <algorithm>
#include <string>

#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "app/my_frame.h"
#include "document/edit_session.h"
#include "inspector/inspector_panel.h"
#include "tests/dialogs/live_emitter_test.h"

namespace brismere {

// The main window with its inspector, as a user finds it: every field is
// reached through the panel's fields, every change checked on the live
// emitter and the session's history.
class inspector_test : public live_emitter_test {
 protected:
  void SetUp() override {
    live_emitter_test::SetUp();
    frame = gui::main_frame();
    panel = frame->inspector;
    ASSERT_TRUE(frame->IsInspectorShown());
  }

  template <class Field>
  Field* field(const char* key) const {
    Field* found = panel->field<Field>(key);
    EXPECT_NE(found, nullptr) << key;
    return found;
  }

  const edit_session& session() const { return frame->document.session(); }

  // The window on top and the pointer over `window`: without a window
  // manager, keys go to the window under the pointer.
  static void point_at(wxWindow* window, wxUIActionSimulator& hands) {
    wxGetTopLevelParent(window)->Raise();
    hands.MouseMove(window->GetScreenRect().GetPosition() + wxPoint(3, 3));
    gui::pump(gui::milliseconds(100));
  }

  // A drag with the left button from the middle of `window`, `dx` pixels
  // to the right in a few moves, with `modifier` (wxMOD_SHIFT ...) held.
  static void drag_across(wxWindow* window, int dx, int modifier = wxMOD_NONE) {
    const wxRect rect = window->GetScreenRect();
    wxGetTopLevelParent(window)->Raise();
    drag_from(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2), dx, modifier);
  }

  // A drag with the left button from `start` on the screen, `dx` pixels to
  // the right in a few moves, with `modifier` held.
  static void drag_from(const wxPoint& start, int dx, int modifier = wxMOD_NONE) {
    wxUIActionSimulator hands;
    hands.MouseMove(start);
    gui::pump(gui::milliseconds(50));
    if (modifier != wxMOD_NONE) hands.KeyDown(modifier_key(modifier));
    hands.MouseDown();
    gui::pump(gui::milliseconds(50));
    for (int part = 1; part <= 4; ++part) {
      hands.MouseMove(start + wxPoint(dx * part / 4, 0));
      gui::pump(gui::milliseconds(30));
    }
    hands.MouseUp();
    if (modifier != wxMOD_NONE) hands.KeyUp(modifier_key(modifier));
    gui::pump(gui::milliseconds(100));
  }

  // Scrolls the panel so that `window` is at its top.
  void scroll_to(wxWindow* window) const {
    const wxPoint inside =
        panel->CalcUnscrolledPosition(panel->ScreenToClient(window->GetScreenPosition()));
    int unit_x = 0;
    int unit_y = 0;
    panel->GetScrollPixelsPerUnit(&unit_x, &unit_y);
    panel->Scroll(0, inside.y / std::max(1, unit_y));
    frame->Raise();
    gui::pump(gui::milliseconds(200));
  }

  static int modifier_key(int modifier) {
    return modifier == wxMOD_SHIFT ? WXK_SHIFT : WXK_CONTROL;
  }

  MyFrame* frame = nullptr;
  inspector_panel* panel = nullptr;
};

}  // namespace brismere
