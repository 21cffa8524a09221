/*
 * Takes the size curve's editor through one long session on the live emitter: on, preset, click,
 * drag, typed values, Delete, off and undo. The steps build on each other, so the point counts and
 * indices hold only in this order. Pointer and Delete key are real input and are pumped before
 * checking; the check box gets a hand-built event.
 */
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "inspector/curve_plot.h"
#include "inspector/size_curve_editor.h"
#include "menus/main_menu.h"
#include "tests/inspector/inspector_fixture.h"

namespace brismere {

namespace {

class SizeCurve : public inspector_test {
 protected:
  void SetUp() override {
    inspector_test::SetUp();
    curve = field<size_curve_editor>("size_fun");
    ASSERT_NE(curve, nullptr);
    // The plot must be on screen before the real pointer can click in it.
    scroll_to(curve->curve_on());
  }

  std::vector<size_point> points() const {
    // An empty list stands for a curve that is off, so a count can be polled without testing the
    // optional first.
    return emitter->size_fun ? emitter->size_fun->points() : std::vector<size_point>{};
  }

  wxPoint on_screen(const size_point& point) const {
    return curve->plot()->GetScreenPosition() + curve->plot()->place_of(point);
  }

  size_curve_editor* curve = nullptr;
};

TEST_F(SizeCurve, OffUntilTurnedOnThenPresetsPointsAndDeleteEditIt) {
  EXPECT_FALSE(curve->curve_on()->GetValue());
  EXPECT_FALSE(curve->key_field()->IsEnabled());
  wxCommandEvent on(wxEVT_CHECKBOX, curve->curve_on()->GetId());
  on.SetEventObject(curve->curve_on());
  on.SetInt(1);
  curve->curve_on()->SetValue(true);
  curve->curve_on()->ProcessWindowEvent(on);
  // Switched on, the curve starts flat: two points of factor 1, which leave the size as it was.
  ASSERT_EQ(points().size(), 2u);
  EXPECT_EQ(points()[0].factor, 1.0f);
  EXPECT_EQ(points()[1].factor, 1.0f);
  EXPECT_EQ(session().history().undo_name(), "Change Size over Life");

  // "Shrink": from the start size to nothing.
  gui::send_choice(curve->presets(), 2);
  ASSERT_EQ(points().size(), 2u);
  EXPECT_EQ(points()[1].factor, 0.0f);
  // The list returns to its first entry after a choice, so it does not show which preset was used.
  EXPECT_EQ(curve->presets()->GetSelection(), 0);

  // A click in the plot adds a point there.
  const size_point wanted{0.5f, 0.8f};
  wxUIActionSimulator hands;
  hands.MouseMove(on_screen(wanted));
  gui::pump(gui::milliseconds(50));
  hands.MouseClick();
  ASSERT_TRUE(gui::pump_until([&] { return points().size() == 3; }));
  // The pointer lands on whole pixels, so the new point is only close to the one wanted.
  EXPECT_NEAR(points()[1].key, 0.5f, 0.03f);
  EXPECT_NEAR(points()[1].factor, 0.8f, 0.05f);
  EXPECT_EQ(curve->plot()->selected(), 1);

  // Dragging it up is one step (after a pause: a quick second press is a
  // double click).
  gui::pump(gui::milliseconds(600));
  const std::size_t edits = session().history().undo_count();
  const wxPoint from = on_screen(points()[1]);
  const wxPoint to = on_screen({0.5f, 1.1f});
  hands.MouseMove(from);
  gui::pump(gui::milliseconds(50));
  hands.MouseDown();
  for (int part = 1; part <= 4; ++part) {
    // The last part is 4 / 4, so the drag ends exactly on the target.
    hands.MouseMove(from + (to - from) * part / 4);
    gui::pump(gui::milliseconds(30));
  }
  hands.MouseUp();
  gui::pump(gui::milliseconds(100));
  EXPECT_NEAR(points()[1].factor, 1.1f, 0.06f);
  EXPECT_EQ(session().history().undo_count(), edits + 1);

  // The exact fields.
  gui::send_text_enter(curve->factor_field(), "0.25");
  EXPECT_EQ(points()[1].factor, 0.25f);
  const float key = points()[1].key;
  gui::send_text_enter(curve->key_field(), "2");
  // A key of 2 is not taken, and the point stays where it was.
  EXPECT_EQ(points()[1].key, key);

  // Delete, never the last.
  ASSERT_TRUE(gui::pump_until([&] { return curve->plot()->HasFocus(); }));
  // Three points go to 2, then 1; the third press finds the last point and leaves it.
  for (std::size_t left : {2u, 1u, 1u}) {
    hands.Char(WXK_DELETE);
    gui::pump(gui::milliseconds(100));
    EXPECT_EQ(points().size(), left);
  }

  // Off again: the growth applies, and an undo brings the curve back.
  on.SetInt(0);
  curve->curve_on()->SetValue(false);
  curve->curve_on()->ProcessWindowEvent(on);
  EXPECT_FALSE(emitter->size_fun);
  gui::send_menu(frame, id_undo);
  EXPECT_EQ(points().size(), 1u);
  EXPECT_TRUE(curve->curve_on()->GetValue());
}

}  // namespace

}  // namespace brismere
