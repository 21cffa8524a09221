/*
 * Gives GUI tests a common start: SetUp waits on the harness for the shown canvas and then takes
 * pointers to the frame, its emitter and its session. Tests act through menu commands and dialog
 * fields, then read the results back through these pointers and the small text helpers.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/my_frame.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "document/edit_session.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

// The running program with its main window drawing, the live emitter, its
// edit session, and the four editors opened from the menu when asked.
class editing_test : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    // A fatal failure here makes googletest skip the test body, so tests need not check the canvas
    // again.
    ASSERT_NE(canvas, nullptr);
    frame = gui::main_frame();
    emitter = &frame->document.emitter();
    session = &frame->document.session();
  }

  template <class Dialog>
  Dialog* open(int menu_id) {
    gui::send_menu(frame, menu_id);
    // Taking the newest window lets a test open the same editor twice and hold both dialogs.
    return gui::newest_window_of_type<Dialog>();
  }
  TweakParamsDialog* open_params() { return open<TweakParamsDialog>(id_change_parameters); }
  ColorMapDialog* open_color_map() { return open<ColorMapDialog>(id_change_color_map); }
  TweakBitmapDialog* open_bitmap() { return open<TweakBitmapDialog>(id_change_bitmap); }
  PerspMatrixDialog* open_persp() { return open<PerspMatrixDialog>(id_change_persp_matrix); }

  static std::string text(const wxTextCtrl* field) { return field->GetValue().utf8_string(); }

  static wxChoice* choice_in(wxWindow* dialog, int id) {
    // Null when the id is not found or belongs to another kind of control.
    return dynamic_cast<wxChoice*>(dialog->FindWindow(id));
  }

  // The Edit menu item's label without mnemonic and keys: "Undo Change Lifespan".
  std::string edit_item(int id) const {
    wxMenuItem* item = frame->GetMenuBar()->FindItem(id);
    // A missing item yields "(none)", so a comparison fails readably instead of dereferencing
    // null.
    return item ? item->GetItemLabelText().utf8_string() : "(none)";
  }
  bool edit_item_enabled(int id) const { return frame->GetMenuBar()->IsEnabled(id); }

  std::string title() const { return frame->GetTitle().utf8_string(); }

  TestGLCanvas* canvas = nullptr;
  MyFrame* frame = nullptr;
  // Not owned, and fetched once: tests go on reading through it after imports and undo, which
  // relies on the document keeping the same emitter object.
  const standard_emitter* emitter = nullptr;
  edit_session* session = nullptr;
};

}  // namespace brismere
