#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "engine/standard_emitter.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

// A fixture for editors of the running emitter: the main window is shown and
// drawing, and `emitter` is the live one of its document.
class live_emitter_test : public testing::Test {
 protected:
  void SetUp() override {
    TestGLCanvas* canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    emitter = &canvas->document().emitter();
  }

  // Chooses the menu item and returns the editor it opened.
  template <class Dialog>
  static Dialog* open_from_menu(int menu_id) {
    gui::send_menu(gui::main_frame(), menu_id);
    return gui::newest_window_of_type<Dialog>();
  }

  static std::string text(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }

  const standard_emitter* emitter = nullptr;
};

}  // namespace brismere
