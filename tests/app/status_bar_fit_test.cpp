// The status bar at the window's first size, with the worst texts each field
// shows: the slow speeds' "Running at ¼×", the particle count with its note
// on the drawing ("newest N drawn"), the particle limit's note. Run with the
// toolkit's fonts as they come and again 1.5 times larger (GDK_DPI_SCALE),
// where the figures' fields grow and the particle count must still fit.
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "app/my_frame.h"
#include "engine/standard_emitter.h"
#include "tests/app/status_fields_fit.h"
#include "tests/gui/gui_harness.h"
#include "view/test_gl_canvas.h"

using namespace brismere;

TEST(StatusBarFit, EveryFieldHoldsItsWidestTextAtTheFirstWindowSize) {
  ASSERT_NE(gui::shown_canvas(), nullptr);
  MyFrame* frame = gui::main_frame();
  wxStatusBar* bar = frame->GetStatusBar();
  gui::send_menu(frame, id_pause_resume);
  {
    SCOPED_TRACE("no limit note");
    expect_status_fields_fit(*bar);
  }
  // At the toolkit's own font size every figure has room.
  if (!std::getenv("GDK_DPI_SCALE")) {
    for (int field = 0; field < playback_status_field_count; ++field) {
      EXPECT_FALSE(status_field_left_out(*bar, field) && field != limit_status_field) << field;
    }
  }
  // Paused, the view is not redrawn with all those particles.
  gui::set_up_live_emitter([](standard_emitter& e) { e.particles.resize(max_live_particles); });
  frame->UpdateStatusBar();
  ASSERT_FALSE(bar->GetStatusText(limit_status_field).empty());
  gui::pump(gui::milliseconds(100));
  {
    SCOPED_TRACE("at the particle limit");
    expect_status_fields_fit(*bar);
  }
}
