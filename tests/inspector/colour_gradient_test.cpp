/*
 * Drives the inspector's colour gradient with simulated mouse and keyboard input, while the Edit
 * Color Map dialog is open on the same effect. Each test acts on the strip, a stop or a field,
 * lets the event loop run, then reads the result from the emitter's color_fun. The dialog's points
 * and the undo history are checked against it, so an edit in one place must reach the others. The
 * simulated input arrives through the event loop, which is why pumping stands between an action
 * and its check.
 */
#include <cmath>
#include <string>
#include <vector>

#include <wx/textctrl.h>

#include "dialogs/color_map_dialog.h"
#include "dialogs/color_map_strip.h"
#include "engine/color_map.h"
#include "inspector/colour_gradient.h"
#include "inspector/stop_bar.h"
#include "menus/main_menu.h"
#include "tests/gui/colour_dialog_answer.h"
#include "tests/inspector/inspector_fixture.h"

namespace brismere {

namespace {

// The effect starts with three points. The tests rely on the middle one, index 1, having key 0.3,
// colour (255, 0, 255) and alpha 140.
class ColourGradient : public inspector_test {
 protected:
  void SetUp() override {
    inspector_test::SetUp();
    gradient = field<colour_gradient>("color_fun");
    ASSERT_NE(gradient, nullptr);
    dialog = open_from_menu<ColorMapDialog>(id_change_color_map);
    ASSERT_NE(dialog, nullptr);
    // Simulated clicks go to screen positions, so the strip has to be scrolled into view first.
    scroll_to(gradient->strip());
  }

  // The gradient's points equal the Edit Color Map dialog's, the effect's
  // and the stops shown.
  void expect_in_step(std::size_t count) const {
    const std::vector<color_point>& points = emitter->color_fun.points();
    // The size checks come first because the loop indexes both lists. A failure here leaves this
    // helper but not the calling test.
    ASSERT_EQ(points.size(), count);
    ASSERT_EQ(dialog->box->GetCount(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(dialog->box->work_points[i].key, points[i].key) << i;
      EXPECT_EQ(dialog->box->work_points[i].color.a, points[i].color.a) << i;
    }
  }

  // Takes the key from the effect, turns it into a column of the stop bar, and aims 3 pixels above
  // the bar's lower edge.
  wxPoint stop_on_screen(int index) const {
    stop_bar* stops = gradient->stops();
    const float key = emitter->color_fun.points()[std::size_t(index)].key;
    return stops->GetScreenPosition() +
           wxPoint(stops->column_of(key), stops->GetClientSize().y - 3);
  }

  colour_gradient* gradient = nullptr;
  ColorMapDialog* dialog = nullptr;
};

TEST_F(ColourGradient, AClickOnTheStripAddsThePointWithTheColourThere) {
  color_map_strip* strip = gradient->strip();
  const int width = strip->GetClientSize().x;
  ASSERT_GT(width, 50);
  const int x = (width - 1) / 2;
  // Column 0 is key 0 and the last column is key 1: with a width of 101, x is 50 and the key 0.5.
  const float key = float(x) / float(width - 1);
  // Read before the click, so it is the colour the gradient had there without the new point.
  const color4 expected = emitter->color_fun.color_at(key);
  wxUIActionSimulator hands;
  hands.MouseMove(strip->GetScreenPosition() + wxPoint(x, strip->GetClientSize().y / 2));
  gui::pump(gui::milliseconds(50));
  hands.MouseClick();
  ASSERT_TRUE(gui::pump_until([&] { return emitter->color_fun.points().size() == 4; }));
  expect_in_step(4);
  // The click near 0.5 falls after the point at 0.3, so the new point takes index 2 and the old
  // last one moves to 3.
  const color_point& added = emitter->color_fun.points()[2];
  EXPECT_NEAR(added.key, key, 1e-6);
  EXPECT_NEAR(added.color.r, expected.r, 1e-3);
  EXPECT_NEAR(added.color.a, expected.a, 1e-3);
  EXPECT_EQ(session().history().undo_name(), "Add Color Point");
  // The new stop is the selected one: its fields show it.
  EXPECT_EQ(gradient->stops()->selected(), 2);
  EXPECT_EQ(text(gradient->alpha_field()), std::to_string(int(expected.a)));
  gui::send_menu(frame, id_undo);
  expect_in_step(3);
}

TEST_F(ColourGradient, DraggingAStopMovesItsKeyInOneUndoStep) {
  const wxPoint start = stop_on_screen(1);
  wxUIActionSimulator hands;
  hands.MouseMove(start);
  gui::pump(gui::milliseconds(50));
  hands.MouseDown();
  gui::pump(gui::milliseconds(50));
  stop_bar* stops = gradient->stops();
  const int target = stops->column_of(0.6f);
  for (int part = 1; part <= 4; ++part) {
    // Multiplies before dividing, so whole-number rounding affects just the steps between: a
    // distance of 61 pixels gives 15, 30, 45 and exactly 61.
    hands.MouseMove(start + wxPoint((target - (start.x - stops->GetScreenPosition().x)) * part / 4, 0));
    gui::pump(gui::milliseconds(30));
  }
  hands.MouseUp();
  gui::pump(gui::milliseconds(100));
  expect_in_step(3);
  // A stop can land only on whole pixel columns, hence the tolerance. The undo below must bring
  // back exactly 0.3.
  EXPECT_NEAR(emitter->color_fun.points()[1].key, 0.6f, 0.02f);
  EXPECT_EQ(emitter->color_fun.points()[1].color.a, 140.0f);
  // Four mouse moves, but one step: the history must not gain an entry for each move.
  EXPECT_EQ(session().history().undo_count(), 1u);
  EXPECT_EQ(session().history().undo_name(), "Change Color Point");
  gui::send_menu(frame, id_undo);
  EXPECT_EQ(emitter->color_fun.points()[1].key, 0.3f);
}

TEST_F(ColourGradient, ADoubleClickRecoloursThroughTheColourDialogAndAlphaIsItsOwnField) {
  wxUIActionSimulator hands;
  hands.MouseMove(stop_on_screen(1));
  gui::pump(gui::milliseconds(50));
  wxColour offered;
  // The event loop has to run inside the macro, since the colour dialog must open while the macro
  // is waiting to answer it.
  wxTEST_DIALOG(
      {
        hands.MouseDblClick();
        gui::pump_until([&] { return emitter->color_fun.points()[1].color.g == 200.0f; });
      },
      colour_dialog_answer(wxColour(10, 200, 30), offered));
  EXPECT_EQ(offered, wxColour(255, 0, 255));
  const color4 recoloured = emitter->color_fun.points()[1].color;
  EXPECT_EQ(recoloured.r, 10.0f);
  EXPECT_EQ(recoloured.b, 30.0f);
  // The colour dialog changes red, green and blue; the alpha of 140 stays.
  EXPECT_EQ(recoloured.a, 140.0f);
  gui::send_text_enter(gradient->alpha_field(), "77");
  EXPECT_EQ(emitter->color_fun.points()[1].color.a, 77.0f);
  // 300 is refused: the point keeps 77 and the field goes back to showing it.
  gui::send_text_enter(gradient->alpha_field(), "300");
  EXPECT_EQ(emitter->color_fun.points()[1].color.a, 77.0f);
  EXPECT_EQ(text(gradient->alpha_field()), "77");
  gui::send_text_enter(gradient->key_field(), "0.8");
  expect_in_step(3);
  EXPECT_EQ(emitter->color_fun.points()[1].key, 0.8f);
  // Three steps: the new colour, alpha 77 and key 0.8. The refused 300 adds none.
  EXPECT_EQ(session().history().undo_count(), 3u);
}

TEST_F(ColourGradient, DeleteRemovesTheSelectedStopButNeverTheLast) {
  wxUIActionSimulator hands;
  hands.MouseMove(stop_on_screen(1));
  gui::pump(gui::milliseconds(50));
  hands.MouseClick();
  // Key presses go to the focused window, so Delete must wait until the click has given the stop
  // bar the focus.
  ASSERT_TRUE(gui::pump_until([&] { return gradient->stops()->HasFocus(); }));
  // Only the first Delete follows a click, so a stop must still be selected after each removal.
  // The third press finds one point left and changes nothing, which is why the history ends with
  // two steps.
  for (std::size_t left : {2u, 1u, 1u}) {
    hands.Char(WXK_DELETE);
    gui::pump(gui::milliseconds(100));
    expect_in_step(left);
  }
  EXPECT_EQ(session().history().undo_name(), "Delete Color Point");
  EXPECT_EQ(session().history().undo_count(), 2u);
}

}  // namespace

}  // namespace brismere
