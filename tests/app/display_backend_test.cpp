/*
 * Runs choose_display_backend over a table of session environments and checks whether the program
 * may start, which GDK backend is picked and what a refusal says. The environments are passed in
 * as values, so the session the tests run in does not matter.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/display_backend.h"

namespace brismere {

namespace {

struct session_case {
  const char* label;
  display_environment environment;
  bool can_start;
  // Empty with can_start true means that no backend is picked, as in the rows where the
  // environment already names one.
  std::string gdk_backend;
  std::string message_names;  // what the refusal must tell the user
};

class DisplayBackendTest : public testing::TestWithParam<session_case> {};

}  // namespace

TEST_P(DisplayBackendTest, ChoosesX11WhereItExistsAndSaysWhatIsMissingElsewhere) {
  const session_case& session = GetParam();
  const display_backend_choice choice = choose_display_backend(session.environment);
  EXPECT_EQ(choice.can_start, session.can_start);
  EXPECT_EQ(choice.gdk_backend, session.gdk_backend);
  if (session.can_start) {
    EXPECT_EQ(choice.message, "");
  } else {
    // A refusal has to name what is missing and also offer xvfb-run as a way out.
    EXPECT_NE(choice.message.find(session.message_names), std::string::npos) << choice.message;
    EXPECT_NE(choice.message.find("xvfb-run"), std::string::npos) << choice.message;
  }
}

// Each label doubles as the test name's suffix, so labels must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayBackendTest,
    testing::Values(
        session_case{"X11Session", {":0", "", ""}, true, "x11", ""},
        session_case{"WaylandWithXWayland", {":0", "wayland-0", ""}, true, "x11", ""},
        session_case{"WaylandWithoutXWayland", {"", "wayland-0", ""}, false, "", "XWayland"},
        session_case{"NoSessionAtAll", {"", "", ""}, false, "", "DISPLAY"},
        session_case{"UserChoiceKept", {":0", "wayland-0", "wayland"}, true, "", ""},
        session_case{"UserChoiceKeptWithoutDisplay", {"", "wayland-0", "x11"}, true, "", ""}),
    [](const testing::TestParamInfo<session_case>& info) { return std::string(info.param.label); });

}  // namespace brismere
