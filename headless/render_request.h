#pragma once

#include <stdexcept>
#include <string>

#include "frames/frame_export_settings.h"

namespace brismere {

// What `brismere --render ...` asks for: the effect file and the export.
struct render_request {
  std::string effect;
  frame_export_settings settings;
};

// A command line that does not say what to render; what() tells the user
// what is wrong with it, and render_usage() how it should read.
class render_usage_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the arguments after "--render": EFFECT.spe, one of --sheet OUT.png,
// --sequence DIR or --gif OUT.gif, and the options, each at most once, in
// any order. Throws
// render_usage_error for anything else, including values out of their
// ranges (see settings_fault).
render_request parse_render_arguments(int argc, const char* const* argv);

// The usage text, ending in a newline.
const char* render_usage();

}  // namespace brismere
