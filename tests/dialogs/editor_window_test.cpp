/*
 * Opens the Tweak menu's editors in the running program and works them with simulated keys and
 * focus changes, checking layout, placement, closing and the moment a typed value reaches the
 * emitter. A test opens a dialog by its menu command, types into a field, then pumps the event
 * loop until the expected effect shows. Simulated keys go to whatever holds the keyboard focus, so
 * a field has to be focused before a key is sent.
 */
#include <string>

#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "app/my_frame.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "tests/dialogs/layout_check.h"
#include "tests/dialogs/live_emitter_test.h"

namespace brismere {

namespace {

// The four editors of the Tweak menu and the size each has always had.
struct editor_case {
  const char* title;
  int menu_id;
  // A lower bound only: a dialog may grow past it to fit its content, as it must at a larger font.
  wxSize least;
};

// Tests pick entries by index, 0 for the parameters and 1 for the colour map, and cast to the
// matching dialog class, so reordering the table makes those casts give null.
const editor_case editors[] = {
    {"Param Editor", id_change_parameters, {150, 130}},
    {"Edit Color Map", id_change_color_map, {400, 300}},
    {"Select Bitmap", id_change_bitmap, {400, 300}},
    {"Change Persp Matrix", id_change_persp_matrix, {150, 100}},
};

class EditorWindowTest : public live_emitter_test {
 protected:
  // Scans the top-level windows after sending the command. Several editors with one title may be
  // open; wxWidgets appends new windows to the list, so the last match is the newest. Dialogs
  // closed but not yet destroyed are skipped. Gives null if none matches.
  static wxDialog* open_editor(const editor_case& editor) {
    gui::send_menu(gui::main_frame(), editor.menu_id);
    wxDialog* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      if (auto* dialog = dynamic_cast<wxDialog*>(window);
          dialog && dialog->GetTitle() == editor.title && !dialog->IsBeingDeleted()) {
        newest = dialog;
      }
    }
    return newest;
  }

  // The pointer may belong to a dialog already destroyed, so it is only compared with the listed
  // windows and is dereferenced after a match, when it is known to be alive.
  static bool is_open(const wxDialog* dialog) {
    for (wxWindow* window : wxTopLevelWindows) {
      if (window == dialog && !dialog->IsBeingDeleted()) return true;
    }
    return false;
  }

  void check_layout_of_every_editor() {
    for (const editor_case& editor : editors) {
      SCOPED_TRACE(editor.title);
      wxDialog* dialog = open_editor(editor);
      ASSERT_NE(dialog, nullptr);
      EXPECT_GE(dialog->GetSize().x, editor.least.x);
      EXPECT_GE(dialog->GetSize().y, editor.least.y);
      expect_nothing_clipped_or_overlapping(dialog);
    }
  }

  // Gives the field the keyboard focus, as a click in it would.
  static void focus(wxWindow* field) {
    field->SetFocus();
    // Focus may arrive only with later events, hence the wait. A failed ASSERT returns from this
    // helper alone; the calling test goes on.
    ASSERT_TRUE(gui::pump_until([field] { return wxWindow::FindFocus() == field; }));
  }

  // Replaces the field's text by real key presses.
  static void type_into(wxTextCtrl* field, const char* typed) {
    focus(field);
    // With everything selected, the first typed character replaces the old text instead of adding
    // to it.
    field->SelectAll();
    wxUIActionSimulator keys;
    keys.Text(typed);
    ASSERT_TRUE(gui::pump_until([&] { return text(field) == typed; }));
  }

  // Returns without waiting for the effect; callers pump until they see it.
  static void press_key(int key) {
    wxUIActionSimulator keys;
    keys.Char(key);
  }
};

}  // namespace

TEST_F(EditorWindowTest, EveryEditorFitsItsContentAtTheDefaultFont) {
  check_layout_of_every_editor();
}

TEST_F(EditorWindowTest, EveryEditorFitsItsContentAtTwiceTheFontSize) {
  // Has to exist before the editors are opened, so that they are laid out with the doubled font;
  // its destructor puts the old one back.
  doubled_interface_font doubled;
  check_layout_of_every_editor();
}

TEST_F(EditorWindowTest, EscapeAndTheCloseButtonCloseEveryEditor) {
  for (const editor_case& editor : editors) {
    SCOPED_TRACE(editor.title);
    wxDialog* by_key = open_editor(editor);
    ASSERT_NE(by_key, nullptr);
    // Whatever has the focus in it: Escape reaches the dialog from there.
    wxWindow* first = nullptr;
    for (wxWindow* child : by_key->GetChildren()) {
      if (!first && child->CanAcceptFocus()) first = child;
    }
    ASSERT_NE(first, nullptr);
    focus(first);
    press_key(WXK_ESCAPE);
    EXPECT_TRUE(gui::pump_until([&] { return !is_open(by_key); }));

    // The window manager's close button sends the close event Close() sends.
    wxDialog* by_button = open_editor(editor);
    ASSERT_NE(by_button, nullptr);
    by_button->Close();
    EXPECT_TRUE(gui::pump_until([&] { return !is_open(by_button); }));
  }
  // The main window and the running view stay.
  EXPECT_NE(gui::main_frame(), nullptr);
}

TEST_F(EditorWindowTest, AnEditorOpensBesideTheMainWindowNotOverTheView) {
  wxDialog* params = open_editor(editors[0]);
  ASSERT_NE(params, nullptr);
  const wxRect main_window = gui::main_frame()->GetScreenRect();
  EXPECT_FALSE(params->GetScreenRect().Intersects(main_window));
  // A second one goes beside the first rather than over it.
  wxDialog* another = open_editor(editors[0]);
  ASSERT_NE(another, nullptr);
  EXPECT_FALSE(another->GetScreenRect().Intersects(main_window));
  EXPECT_FALSE(another->GetScreenRect().Intersects(params->GetScreenRect()));
}

TEST_F(EditorWindowTest, TabCommitsTheTypedValueAndInvalidTextReverts) {
  auto* dialog = dynamic_cast<TweakParamsDialog*>(open_editor(editors[0]));
  ASSERT_NE(dialog, nullptr);

  type_into(dialog->lifespan_ctrl, "77");
  EXPECT_EQ(emitter->lifespan, 120);  // typing alone changes nothing
  press_key(WXK_TAB);
  EXPECT_TRUE(gui::pump_until([&] { return emitter->lifespan == 77; }));
  EXPECT_EQ(wxWindow::FindFocus(), dialog->direction_ctrl);

  // The field shows degrees and the emitter keeps radians: 3.1415927 reads as 180.00. Text that is
  // no number brings that back and leaves the emitter alone.
  type_into(dialog->direction_ctrl, "abc");
  press_key(WXK_TAB);
  EXPECT_TRUE(gui::pump_until([&] { return text(dialog->direction_ctrl) == "180.00"; }));
  EXPECT_EQ(emitter->dir, 3.1415927f);
}

TEST_F(EditorWindowTest, AClickElsewhereCommitsAndLeavingAnUntouchedFieldChangesNothing) {
  auto* dialog = dynamic_cast<TweakParamsDialog*>(open_editor(editors[0]));
  ASSERT_NE(dialog, nullptr);
  // More digits than the field shows: passing through must not round it.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.speed = 1.236f; });
  focus(dialog->speed_ctrl);
  focus(dialog->force_ctrl);
  // There is no change to wait for here, so a fixed pause gives an unwanted commit time to happen
  // before the check.
  gui::pump(gui::milliseconds(50));
  EXPECT_EQ(emitter->speed, 1.236f);

  type_into(dialog->emit_rate_ctrl, "5");
  focus(dialog->lifespan_ctrl);
  EXPECT_TRUE(gui::pump_until([&] { return emitter->emit_rate == 5; }));

  // In the colour map editor a new-row field commits alone, as on Enter.
  auto* colors = dynamic_cast<ColorMapDialog*>(open_editor(editors[1]));
  ASSERT_NE(colors, nullptr);
  // 300 is refused and the field returns to 0, while 128 is taken into new_point. The count stays
  // at 3 because leaving a field stores its value without adding a row.
  type_into(colors->new_fields.components[0], "300");
  focus(colors->new_fields.components[1]);
  EXPECT_TRUE(gui::pump_until([&] { return text(colors->new_fields.components[0]) == "0"; }));
  type_into(colors->new_fields.components[1], "128");
  focus(colors->new_fields.key);
  EXPECT_TRUE(gui::pump_until([&] { return colors->new_point.color.g == 128.0f; }));
  EXPECT_EQ(colors->new_point.color.r, 0.0f);
  EXPECT_EQ(colors->box->GetCount(), 3u);
}

TEST_F(EditorWindowTest, EscapeDropsTextBeingTypedAndClosesWithoutCommitting) {
  auto* colors = dynamic_cast<ColorMapDialog*>(open_editor(editors[1]));
  ASSERT_NE(colors, nullptr);
  // Selecting row 1 ties selected_fields to the point whose green is checked below. Closing takes
  // the focus from the field, which must not commit the 99, so green stays 0.
  gui::send_list_selection(colors->box, 1);
  type_into(colors->selected_fields.components[1], "99");
  press_key(WXK_ESCAPE);
  EXPECT_TRUE(gui::pump_until([&] { return !is_open(colors); }));
  EXPECT_EQ(emitter->color_fun.points()[1].color.g, 0.0f);
  // The view runs on.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.particles.clear(); });
  EXPECT_TRUE(gui::pump_until([&] { return !emitter->particles.empty(); }));
}

}  // namespace brismere
