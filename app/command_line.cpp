/*
 * Parsing and answering are two separate steps, so that parsing prints nothing and its result can
 * be inspected first. Arguments are read from left to right, and the first request for help or the
 * version, or the first error, ends the reading. If none turns up, the result is a start request
 * with at most one emitter file.
 */
#include "app/command_line.h"

#include <string_view>

namespace brismere {

namespace {

constexpr char usage[] =
    "Usage: brismere [FILE.spe]\n"
    "       brismere --render EFFECT.spe (--sheet OUT.png | --sequence DIR | --gif OUT.gif)\n"
    "                [OPTIONS]\n"
    "       brismere --help | --version\n"
    "\n"
    "Edit a particle effect. FILE.spe, when given, is imported at start-up.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  --version      show the version and exit\n"
    "  --render       render EFFECT.spe's frames without a window or a display:\n"
    "                 --sheet OUT.png   one sprite sheet with its atlas OUT.json\n"
    "                 --sequence DIR    DIR/frame_0000.png and on\n"
    "                 --gif OUT.gif     an animated GIF that plays over and over\n"
    "                 --frames N --every K --warmup S|auto --size WxH --loop\n"
    "                 --zoom 8x6|4x3|fit|W --background transparent|#RRGGBB --columns C\n"
    "                 (see man brismere)\n";

command_line_request usage_error(std::string error) {
  command_line_request request;
  request.what = command_line_request::action::usage_error;
  request.error = std::move(error);
  return request;
}

command_line_request asking(command_line_request::action what) {
  command_line_request request;
  request.what = what;
  return request;
}

}  // namespace

command_line_request parse_command_line(int argc, const char* const* argv) {
  command_line_request request;
  // Set by "--"; from then on even "--help" is taken as a file name.
  bool options_ended = false;
  // Kept apart from emitter_file, so that an empty argument still counts as the one file allowed.
  bool file_given = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A lone "-" has size 1 and is therefore a file name.
    const bool is_option = !options_ended && argument.size() > 1 && argument[0] == '-';
    if (is_option) {
      if (argument == "--") {
        options_ended = true;
      } else if (argument == "--help" || argument == "-h") {
        // Returns at once: "a.spe --help" gives help and drops the file, while "--bogus --help" is
        // an error.
        return asking(command_line_request::action::help);
      } else if (argument == "--version") {
        return asking(command_line_request::action::version);
      } else {
        // "--render" lands here too unless it comes first, where main takes it before parsing.
        return usage_error("unknown option '" + std::string(argument) + "'");
      }
    } else if (file_given) {
      return usage_error("only one emitter file can be opened, but '" + request.emitter_file +
                         "' and '" + std::string(argument) + "' were given");
    } else {
      request.emitter_file = argument;
      file_given = true;
    }
  }
  return request;
}

int answer_command_line(const command_line_request& request, std::ostream& out,
                        std::ostream& err) {
  switch (request.what) {
    case command_line_request::action::start:
      return 0;
    case command_line_request::action::help:
      out << usage;
      return 0;
    case command_line_request::action::version:
      out << "brismere " << BRISMERE_VERSION << '\n';
      return 0;
    case command_line_request::action::usage_error:
      err << "brismere: " << request.error << "\n\n" << usage;
      return 2;
  }
  // Reached only if `what` holds a value outside the enumeration.
  return 2;
}

}  // namespace brismere
