/*
 * Turns the command line into a render_request. One pass over the arguments takes a bare word as
 * the effect file and hands an option's value to the helper that reads it into the export
 * settings. Text that cannot be read ends in refuse, which throws, so the caller never gets a
 * half-read request. Checks that need the whole command line wait until the pass is over, so that
 * they do not depend on the order of the options.
 */
#include "headless/render_request.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cstdint>
#include <limits>
#include <set>

#include "render/zoom_presets.h"

namespace brismere {

namespace {

[[noreturn]] void refuse(const std::string& what) { throw render_usage_error(what); }

// Digits only: no sign, no spaces, no trailing text.
int whole_number(const std::string& option, const std::string& text) {
  // Nine digits at most keep the sum below within an int: 999999999 fits, while ten digits might
  // not.
  if (text.empty() || text.size() > 9)
    refuse(option + " needs a whole number, not \"" + text + "\"");
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c)))
      refuse(option + " needs a whole number, not \"" + text + "\"");
    value = value * 10 + (c - '0');
  }
  return value;
}

void read_size(const std::string& text, frame_export_settings& settings) {
  // Splits at the first x: "256x128" gives 256 and 128. In "1x2x3" the height is "2x3", which
  // whole_number refuses, as it does the empty side of "256x".
  const std::size_t x = text.find('x');
  if (x == std::string::npos) refuse("--size needs WIDTHxHEIGHT, not \"" + text + "\"");
  settings.width = whole_number("--size", text.substr(0, x));
  settings.height = whole_number("--size", text.substr(x + 1));
}

// A preset's name, "fit", or a width in view units with a full stop.
frame_zoom read_zoom(const std::string& text) {
  if (text == "fit") return {frame_zoom::kind::fit};
  // Presets are compared before the number is parsed, since a name such as "8x6" would fail as a
  // number.
  for (const zoom_preset& preset : zoom_presets)
    if (text == preset.name) return {frame_zoom::kind::width, preset.view_width};
  double width = 0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale, so the decimal mark is a full stop everywhere, and the fixed
  // format leaves an exponent unread.
  const auto [stop, fault] = std::from_chars(text.data(), end, width, std::chars_format::fixed);
  // The leading digit rules out "-2", ".5", "inf" and "nan", some of which from_chars would
  // accept; stop short of end means trailing text, as in "4cm".
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      fault != std::errc() || stop != end)
    refuse("--zoom is 8x6, 4x3, fit or a width in view units, not \"" + text + "\"");
  return {frame_zoom::kind::width, width};
}

frame_background read_background(const std::string& text) {
  if (text == "transparent") return frame_background::clear();
  auto hex = [](char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
  };
  // The length is tested first, so the six characters after the # are there to check and stoul
  // below cannot fail.
  if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hex))
    refuse("--background is transparent or #RRGGBB, not \"" + text + "\"");
  const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
  // The casts keep the low eight bits: #FF8000 shifted by 8 is FF80, which leaves 80 for green.
  return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), false};
}

}  // namespace

render_request parse_render_arguments(int argc, const char* const* argv) {
  render_request request;
  frame_export_settings& s = request.settings;
  std::set<std::string> seen;
  bool output_given = false;
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    // A lone "-" or an empty argument is taken as a file name too; an empty one leaves the effect
    // unset and is refused after the loop.
    if (argument.size() < 2 || argument[0] != '-') {
      if (!request.effect.empty()) refuse("one effect file at a time, not also \"" + argument + "\"");
      request.effect = argument;
      continue;
    }
    static const std::set<std::string> options = {
        "--sheet", "--sequence", "--gif",        "--frames",  "--every", "--warmup",
        "--size",  "--zoom",     "--background", "--columns", "--loop"};
    if (!options.count(argument)) refuse("unknown option \"" + argument + "\"");
    // The set also serves after the loop, to tell a background that was given from the default.
    if (!seen.insert(argument).second) refuse(argument + " is given twice");
    if (argument == "--loop") {
      s.loop = true;
      continue;
    }
    if (i + 1 >= argc) refuse(argument + " needs a value");
    const std::string value = argv[++i];
    if (argument == "--sheet" || argument == "--sequence" || argument == "--gif") {
      if (output_given) refuse("--sheet, --sequence and --gif exclude each other");
      output_given = true;
      s.output = argument == "--sheet"      ? frame_output::sheet
                 : argument == "--sequence" ? frame_output::sequence
                                            : frame_output::gif;
      s.path = value;
    } else if (argument == "--frames") {
      s.frames = whole_number(argument, value);
    } else if (argument == "--every") {
      s.every = whole_number(argument, value);
    } else if (argument == "--warmup") {
      if (value == "auto")
        s.warmup.reset();
      else
        s.warmup = whole_number(argument, value);
    } else if (argument == "--size") {
      read_size(value, s);
    } else if (argument == "--zoom") {
      s.zoom = read_zoom(value);
    } else if (argument == "--background") {
      s.background = read_background(value);
    } else {
      // Only --columns is left here, because names outside the options set were refused above; a
      // new option needs its own branch.
      s.columns = whole_number(argument, value);
      if (s.columns == 0) refuse("--columns must be at least 1");
    }
  }
  // A GIF has no partial transparency: it is drawn over black.
  if (s.output == frame_output::gif && !seen.count("--background"))
    s.background = {0, 0, 0, false};
  if (request.effect.empty()) refuse("no effect file is given");
  if (!output_given)
    refuse("say where the frames go: --sheet OUT.png, --sequence DIR or --gif OUT.gif");
  // Ranges are checked once the settings are complete, with the GIF background already in place.
  const std::string fault = settings_fault(s);
  if (!fault.empty()) refuse(fault);
  return request;
}

const char* render_usage() {
  return "usage: brismere --render EFFECT.spe (--sheet OUT.png | --sequence DIR | --gif OUT.gif)\n"
         "         [--frames N] [--every K] [--warmup S|auto] [--size WxH] [--loop]\n"
         "         [--zoom 8x6|4x3|fit|W] [--background transparent|#RRGGBB] [--columns C]\n"
         "Renders the effect without a window, from a fresh start: S warm-up steps (auto: its\n"
         "longest lifespan), then N frames, one every K steps. --zoom fit shows the smallest\n"
         "view that holds every particle of the frames, W a view W units wide. --sheet writes\n"
         "the frames in rows of C into one PNG with a JSON atlas beside it (OUT.json);\n"
         "--sequence writes DIR/frame_0000.png and on; --gif writes an animated GIF that plays\n"
         "them over and over, over a background colour. --loop makes the last frame run\n"
         "straight into the first: the N x K steps should cover the longest lifespan.\n"
         "Defaults: 32 frames, every 2 steps, warm-up auto, 256x256, the effect's zoom,\n"
         "transparent (#000000 for --gif), C = ceil(sqrt(N)).\n";
}

}  // namespace brismere
