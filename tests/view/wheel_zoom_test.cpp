// The mouse wheel over the view in the running program: real wheel clicks
// through the X server (as a mouse sends them) zoom the view, each turn one
// edit that one undo takes back, and the projection dialog follows.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <wx/choice.h>

#include "app/my_frame.h"
#include "dialogs/persp_matrix_dialog.h"
#include "runtime/emitter_writer.h"
#include "view/test_gl_canvas.h"
#include "view/wheel_zoom.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

// Turns the wheel of the one virtual display's pointer, over the middle of
// the view, by `notches` clicks: away from the user (X button 4) when
// positive, toward the user (button 5) when negative.
void turn_wheel(TestGLCanvas* canvas, int notches) {
  const wxPoint middle =
      canvas->GetScreenPosition() + wxPoint(canvas->GetClientSize().x / 2,
                                            canvas->GetClientSize().y / 2);
  const std::string command = "xdotool mousemove " + std::to_string(middle.x) + " " +
                              std::to_string(middle.y) + " click --repeat " +
                              std::to_string(std::abs(notches)) + " --delay 30 " +
                              (notches > 0 ? "4" : "5");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

float zoom_of(TestGLCanvas* canvas) { return canvas->document().emitter().zoom; }

class WheelZoom : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(gui::resize_view(wxSize(400, 300)));
  }

  // Until the wheel has rested long enough to end its turn.
  void let_the_wheel_rest() {
    gui::pump(gui::milliseconds(wheel_zoom::gesture_pause_ms + 300));
  }

  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(WheelZoom, EachTurnZoomsAboutTheMiddleAndIsOneStepToUndo) {
  edit_session& session = canvas->document().session();
  ASSERT_EQ(zoom_of(canvas), 8.0f);
  gui::send_menu(gui::main_frame(), id_change_persp_matrix);
  auto* persp = gui::newest_window_of_type<PerspMatrixDialog>();
  ASSERT_NE(persp, nullptr);
  auto* presets = dynamic_cast<wxChoice*>(persp->FindWindow(504));
  ASSERT_NE(presets, nullptr);
  EXPECT_EQ(presets->GetSelection(), 0);

  // Three clicks away: a tenth less of the scene each.
  turn_wheel(canvas, 3);
  ASSERT_TRUE(gui::pump_until([&] { return zoom_of(canvas) < 6.1f; }));
  EXPECT_NEAR(zoom_of(canvas), 8 / (1.1 * 1.1 * 1.1), 1e-4);
  // Kept as a saved file holds it, so that saving changes nothing.
  EXPECT_EQ(as_written(zoom_of(canvas)), zoom_of(canvas));
  // The view still centres the scene's origin, and shows the new width.
  const view_box shown = canvas->ShownView();
  EXPECT_NEAR(shown.left + shown.right, 0, 1e-9);
  EXPECT_NEAR(shown.width(), zoom_of(canvas), 1e-4);
  EXPECT_EQ(presets->GetSelection(), wxNOT_FOUND);
  let_the_wheel_rest();

  // A second turn, toward the user, is a step of its own.
  turn_wheel(canvas, -2);
  ASSERT_TRUE(gui::pump_until([&] { return zoom_of(canvas) > 6.5f; }));
  EXPECT_NEAR(zoom_of(canvas), 8 / 1.1, 1e-4);
  let_the_wheel_rest();
  EXPECT_EQ(session.history().undo_count(), 2u);
  EXPECT_EQ(session.history().undo_name(), "Change Zoom");

  ASSERT_TRUE(session.undo());
  EXPECT_NEAR(zoom_of(canvas), 8 / (1.1 * 1.1 * 1.1), 1e-4);
  ASSERT_TRUE(session.undo());
  EXPECT_EQ(zoom_of(canvas), 8.0f);
  EXPECT_EQ(presets->GetSelection(), 0);
  EXPECT_TRUE(gui::shown_messages().empty());
}

// The wheel stops at the ends of the range the file and the inspector
// accept, so that whatever it leaves can be saved and read back.
TEST_F(WheelZoom, TheZoomStaysWithinItsRange) {
  gui::set_up_live_emitter([](standard_emitter& e) { e.zoom = 0.0105f; });
  turn_wheel(canvas, 3);
  ASSERT_TRUE(gui::pump_until([&] { return zoom_of(canvas) != 0.0105f; }));
  gui::pump(gui::milliseconds(200));
  EXPECT_EQ(zoom_of(canvas), 0.01f);
  gui::set_up_live_emitter([](standard_emitter& e) { e.zoom = 99990; });
  turn_wheel(canvas, -3);
  ASSERT_TRUE(gui::pump_until([&] { return zoom_of(canvas) != 99990.0f; }));
  gui::pump(gui::milliseconds(200));
  EXPECT_EQ(zoom_of(canvas), 100000.0f);
}

}  // namespace brismere
