#pragma once

#include <ostream>
#include <string>

namespace brismere {

// What the program was asked for on its command line: `brismere [FILE.spe]`
// starts the editor, with that emitter file imported when one is given;
// --help and --version print and exit without opening a window; anything
// else is a usage error.
struct command_line_request {
  enum class action { start, help, version, usage_error };

  action what = action::start;
  // For `start`: the emitter file to import once the window is up, or empty.
  std::string emitter_file;
  // For `usage_error`: what was wrong, for the user.
  std::string error;
};

// Reads the arguments after the program name. "--" ends the options, so a
// file whose name starts with a dash can still be given.
command_line_request parse_command_line(int argc, const char* const* argv);

// Prints what `request` asks for (help and version on `out`, a usage error
// and the usage on `err`) and returns the exit status: 2 for a usage error,
// 0 otherwise. Prints nothing for `start`.
int answer_command_line(const command_line_request& request, std::ostream& out,
                        std::ostream& err);

}  // namespace brismere
