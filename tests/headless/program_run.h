#pragma once

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "tests/commands/file_reading.h"
#include "tests/images/test_images.h"

namespace brismere {

// What a run of the program did: its exit status and what it wrote.
struct outcome {
  int status = -1;
  std::string output;
  std::string errors;
};

// Runs `program` from `folder` with DISPLAY and WAYLAND_DISPLAY unset, so
// that any attempt to reach a window system fails.
inline outcome render_with(const std::string& program, const std::string& arguments,
                           const std::string& folder) {
  scratch_folder logs;
  const std::string command = "cd " + imagemagick::quoted(folder) +
                              " && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              imagemagick::quoted(program) + " --render " + arguments + " >" +
                              logs.file("out") + " 2>" + logs.file("err") + " </dev/null";
  const int status = std::system(command.c_str());
  outcome result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.output = file_text(logs.file("out"));
  result.errors = file_text(logs.file("err"));
  return result;
}

}  // namespace brismere
