// Test entry point for binaries that drive the real application: it starts
// MyApp as the program does, runs the tests against its windows, then tears
// the toolkit down. Listing the tests needs no display, so test discovery at
// build time works on a machine without one.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/window.h>

#include "app/my_app.h"
#include "app/my_frame.h"
#include "tests/gui/gui_harness.h"

using namespace brismere;

namespace {

std::vector<wxString> messages_to_user;

// Debian's toolkit build has asserts on; unhandled, the first one opens a
// modal dialog and the run hangs. Here it fails the test instead.
void fail_on_assert(const wxString& file, int line, const wxString& func, const wxString& cond,
                    const wxString& msg) {
  ADD_FAILURE_AT(file.utf8_str(), line)
      << "toolkit assert in " << func.utf8_str() << ": " << cond.utf8_str() << " "
      << msg.utf8_str();
}

// Keeps what the program would show the user in a message box, which would
// otherwise wait for a click that never comes.
class message_recorder : public wxLog {
 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
    if (level <= wxLOG_Warning) messages_to_user.push_back(text);
  }
};

// Each test starts with a freshly started main window, as the program has it
// after start-up, whatever the tests before it did in the same process.
class fresh_main_window : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    if (started_once) gui::restart_app();
    started_once = true;
    messages_to_user.clear();
  }
  bool started_once = false;
};

// Whatever the program keeps between runs (settings, recent files) goes to a
// fresh folder of this run, never to the real user's home.
// Returns the folder, which the run removes when it ends.
std::string use_private_home() {
  char folder[] = "/tmp/brismere-test-home-XXXXXX";
  if (!mkdtemp(folder)) return {};
  setenv("HOME", folder, 1);
  setenv("XDG_CONFIG_HOME", (std::string(folder) + "/.config").c_str(), 1);
  setenv("XDG_DATA_HOME", (std::string(folder) + "/.local/share").c_str(), 1);
  return folder;
}

}  // namespace

const std::vector<wxString>& gui::shown_messages() { return messages_to_user; }

void gui::set_up_live_emitter(const std::function<void(standard_emitter&)>& change) {
  gui::main_frame()->document.session().edit("Test Set-up", change);
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const std::string private_home = use_private_home();
  wxSetAssertHandler(fail_on_assert);
  wxApp::SetInstance(new MyApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit (is there a display? run under xvfb-run)\n");
    return 2;
  }
  delete wxLog::SetActiveTarget(new message_recorder);
  if (!wxTheApp->CallOnInit()) return 2;

  testing::UnitTest::GetInstance()->listeners().Append(new fresh_main_window);
  const int result = RUN_ALL_TESTS();

  for (wxWindow* window : wxTopLevelWindows) window->Destroy();
  gui::pump_until([] { return wxTopLevelWindows.empty(); });
  wxTheApp->OnExit();
  wxEntryCleanup();
  if (!private_home.empty()) std::filesystem::remove_all(private_home);
  return result;
}
