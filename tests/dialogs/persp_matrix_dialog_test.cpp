#include <array>

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <wx/choice.h>

#include "app/my_frame.h"
#include "dialogs/persp_matrix_dialog.h"
#include "document/edit_session.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

// The x scale of the projection: 2 / (right - left), 0.25 for "8x6", 0.5 for "4x3".
double projection_x_scale(TestGLCanvas* canvas) {
  EXPECT_TRUE(canvas->MakeContextCurrent());
  std::array<double, 16> m{};
  glGetDoublev(GL_PROJECTION_MATRIX, m.data());
  return m[0];
}

class PerspMatrixDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    // A 4:3 view shows the zoom's box exactly, so the scales below are its.
    ASSERT_TRUE(gui::resize_view(wxSize(400, 300)));
    ASSERT_NE(canvas, nullptr);
  }

  wxChoice* open_dialog() {
    gui::send_menu(gui::main_frame(), id_change_persp_matrix);
    auto* dialog = gui::newest_window_of_type<PerspMatrixDialog>();
    EXPECT_NE(dialog, nullptr);
    return dialog ? dynamic_cast<wxChoice*>(dialog->FindWindow(504)) : nullptr;
  }

  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(PerspMatrixDialogTest, OpensModelessWithTheTwoChoicesAndTheZoomInEffectSelected) {
  wxChoice* choice = open_dialog();
  ASSERT_NE(choice, nullptr);
  auto* dialog = gui::newest_window_of_type<PerspMatrixDialog>();
  EXPECT_EQ(dialog->GetTitle(), "Change Persp Matrix");
  EXPECT_GE(dialog->GetSize().x, 150);
  EXPECT_GE(dialog->GetSize().y, 100);
  EXPECT_EQ(dialog->GetParent(), gui::main_frame());
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsModal());
  EXPECT_EQ(dialog->session, &gui::main_frame()->document.session());
  ASSERT_EQ(choice->GetCount(), 2u);
  EXPECT_EQ(choice->GetString(0), "8x6");
  EXPECT_EQ(choice->GetString(1), "4x3");
  EXPECT_EQ(choice->GetSelection(), 0);

  // A dialog opened while "4x3" is in effect shows it.
  gui::send_choice(choice, 1);
  EXPECT_EQ(open_dialog()->GetSelection(), 1);
}

TEST_F(PerspMatrixDialogTest, ChoosingZoomsInAndBackAndTheLastDialogUsedWins) {
  wxChoice* first = open_dialog();
  wxChoice* second = open_dialog();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);

  gui::send_choice(first, 1);
  EXPECT_DOUBLE_EQ(projection_x_scale(canvas), 0.5);
  // Each dialog shows the choice in effect, whichever made it.
  EXPECT_EQ(second->GetSelection(), 1);
  gui::send_choice(second, 0);
  EXPECT_DOUBLE_EQ(projection_x_scale(canvas), 0.25);
  EXPECT_EQ(first->GetSelection(), 0);
  gui::send_choice(first, 1);
  EXPECT_DOUBLE_EQ(projection_x_scale(canvas), 0.5);

  // Undo takes a zoom choice back, in the view and in both dialogs.
  gui::send_menu(gui::main_frame(), wxID_UNDO);
  EXPECT_DOUBLE_EQ(projection_x_scale(canvas), 0.25);
  EXPECT_EQ(first->GetSelection(), 0);
  EXPECT_EQ(second->GetSelection(), 0);
}

// The wheel or the inspector can leave the zoom between the presets: the
// dialog then shows neither, and a choice sets the preset's exact width.
TEST_F(PerspMatrixDialogTest, AZoomBetweenThePresetsShowsNeitherAndAChoiceSetsOneExactly) {
  wxChoice* choice = open_dialog();
  ASSERT_NE(choice, nullptr);
  gui::set_up_live_emitter([](standard_emitter& e) { e.zoom = 5.5f; });
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(open_dialog()->GetSelection(), wxNOT_FOUND);
  gui::send_choice(choice, 1);
  EXPECT_EQ(gui::main_frame()->document.emitter().zoom, 4.0f);
  EXPECT_DOUBLE_EQ(projection_x_scale(canvas), 0.5);
  EXPECT_EQ(gui::main_frame()->document.session().history().undo_name(),
            "Change Perspective Matrix");
}

TEST_F(PerspMatrixDialogTest, TheViewKeepsRunningWhileTheDialogIsOpen) {
  ASSERT_NE(open_dialog(), nullptr);
  int paints = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) { ++paints; e.Skip(); });
  EXPECT_TRUE(gui::pump_until([&] { return paints >= 10; }));
}

}  // namespace brismere
