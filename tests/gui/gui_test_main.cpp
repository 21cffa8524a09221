// Test entry point for binaries that drive the real application: it starts
// MyApp as the program does, runs the tests against its windows, then tears
// the toolkit down. Listing the tests needs no display, so test discovery at
// build time works on a machine without one.
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

#include "app/my_app.h"
#include "tests/gui/gui_harness.h"

namespace {

// Debian's toolkit build has asserts on; unhandled, the first one opens a
// modal dialog and the run hangs. Here it fails the test instead.
void fail_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line)
      << "toolkit assert in " << func.utf8_str() << ": " << cond.utf8_str() << " "
      << msg.utf8_str();
}

void destroy_all_windows() {
  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  gui::pump_until([] { return wxTopLevelWindows.empty(); });
}

// Each test starts with a freshly started main window, as the program has it
// after start-up, whatever the tests before it did in the same process.
class fresh_main_window : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    if (started_once) {
      destroy_all_windows();
      wxTheApp->CallOnInit();
    }
    started_once = true;
  }
  bool started_once = false;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  wxSetAssertHandler(fail_on_assert);
  wxApp::SetInstance(new MyApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit (is there a display? run under xvfb-run)\n");
    return 2;
  }
  if (!wxTheApp->CallOnInit()) return 2;

  testing::UnitTest::GetInstance()->listeners().Append(new fresh_main_window);
  const int result = RUN_ALL_TESTS();

  destroy_all_windows();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
