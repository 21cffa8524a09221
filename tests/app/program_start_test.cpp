// The real program started with a file argument, as a user starts it, on the
// display the test run has; its windows are found and read back with the X
// tools (xwininfo, ImageMagick's import).
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/commands/file_reading.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/process_temp_file.h"

namespace brismere {

namespace {

std::string output_of(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

bool wait_for(const std::function<bool()>& done, int seconds = 30) {
  for (int i = 0; i < seconds * 4; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return done();
}

// The id of a top-level window whose title ends in `title` ("fire.spe —
// Brismere"), or "".
std::string window_titled(const std::string& title) {
  const std::string tree = output_of("xwininfo -root -children 2>/dev/null");
  const std::size_t at = tree.find(title + "\": (");
  if (at == std::string::npos) return "";
  const std::size_t start = tree.rfind("0x", at);
  return tree.substr(start, tree.find(' ', start) - start);
}

// The program, started in the project folder (where its textures are) with
// its settings in a scratch home; stopped when the test ends.
class running_program {
 public:
  explicit running_program(const std::string& argument) : home_(scratch()) {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("HOME", home_.c_str(), 1);
      setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
      setenv("XDG_DATA_HOME", (home_ + "/.local/share").c_str(), 1);
      if (chdir(BRISMERE_SOURCE_DIR) != 0) _exit(127);
      execl(BRISMERE_BINARY, BRISMERE_BINARY, argument.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~running_program() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::filesystem::remove_all(home_);
  }
  running_program(const running_program&) = delete;
  running_program& operator=(const running_program&) = delete;

  const std::string& home() const { return home_; }

 private:
  static std::string scratch() {
    char folder[] = "/tmp/brismere-program-test-XXXXXX";
    return mkdtemp(folder) ? folder : "/tmp";
  }
  std::string home_;
  pid_t pid_ = -1;
};

// Red, green and blue of one pixel of a window, as the X server shows it.
bool pixel_of(const std::string& window, int x, int y, int rgb[3]) {
  const std::string text = output_of("import -window " + window + " -crop 1x1+" +
                                     std::to_string(x) + "+" + std::to_string(y) +
                                     " -depth 8 txt:- 2>/dev/null");
  const std::size_t at = text.find(": (");
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at, ": (%d,%d,%d", &rgb[0], &rgb[1], &rgb[2]) == 3;
}

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display: run under xvfb-run";
  }
};

TEST_F(ProgramStart, WithAFileArgumentTheWindowOpensWithThatFileImported) {
  // Particles that stay at the centre and are drawn pure green: nothing of the
  // default emitter (white, magenta, blue) is green.
  const std::string file = process_temp_file("program_start_green.spe");
  put_file(file, block("g: 0\nspeed: 0\nemit_rate: 3\ncolor_fun:\n<color_map>\n"
                       "0 :: ( 0 , 255 , 0 , 255 )\n<\\color_map>"));
  running_program program(file);
  std::string window;
  ASSERT_TRUE(wait_for([&] { return !(window = window_titled("Brismere")).empty(); }));
  int rgb[3] = {0, 0, 0};
  // The canvas fills the window between the menu bar and the status bar; the
  // particles sit at its centre, which a column of samples crosses whatever
  // the bars' heights.
  const auto green_at = [&](int y) {
    return pixel_of(window, 322, y, rgb) && rgb[1] > 100 && rgb[0] < rgb[1] / 2 &&
           rgb[2] < rgb[1] / 2;
  };
  EXPECT_TRUE(wait_for([&] {
    for (int y = 220; y <= 264; y += 4) {
      if (green_at(y)) return true;
    }
    return false;
  })) << rgb[0] << "," << rgb[1] << "," << rgb[2];
  EXPECT_EQ(window_titled("Brismere Error"), "");
  std::remove(file.c_str());
}

TEST_F(ProgramStart, WithAMissingFileTheWindowOpensAndTheUserIsTold) {
  running_program program(testing::TempDir() + "no_such_emitter.spe");
  EXPECT_TRUE(wait_for([] { return !window_titled("Brismere").empty(); }));
  EXPECT_TRUE(wait_for([] { return !window_titled("Brismere Error").empty(); }));
}

}  // namespace

}  // namespace brismere
