#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "app/my_frame.h"
#include "tests/app/status_fields_fit.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

// This binary's text is half as large again, as with a large-print setting.
// GTK reads the variable when it starts, after static initialisation.
const bool larger_text = setenv("GDK_DPI_SCALE", "1.5", 1) == 0;

}  // namespace

// A first run's window (no placement kept) in a large font: the status bar
// grows the window until every field has its room.
TEST(LargeFontStatusBar, EveryFieldFitsAtTheDefaultSize) {
  ASSERT_TRUE(larger_text);
  ASSERT_NE(gui::shown_canvas(), nullptr);
  wxStatusBar* bar = gui::main_frame()->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  // The font is the larger one: a digit is wider than at the usual 96 dpi.
  EXPECT_GT(bar->GetTextExtent("0000000000").x, 100);
  expect_status_fields_fit(*bar);
}

}  // namespace brismere
