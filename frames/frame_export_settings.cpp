/*
 * Checks export settings and derives the values that the rest of an export works from.
 * settings_fault is the gate: it returns the first fault it finds, and the sheet warning relies on
 * it before laying anything out. Warnings, unlike faults, describe settings that can still be
 * exported, and suggest numbers that would avoid the problem. The remaining functions turn steps
 * into milliseconds, settle the warm-up and name the atlas.
 */
#include "frames/frame_export_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <locale>
#include <sstream>

#include "engine/particle_life.h"
#include "engine/setting_table.h"
#include "frames/sheet_layout.h"

namespace brismere {

namespace {

// Compares without regard to case, so "FX.PNG" matches ".png"; `wanted` must be in lower case and
// include the dot.
bool has_extension(const std::string& path, const std::string& wanted) {
  std::string extension = std::filesystem::path(path).extension().string();
  // std::tolower is undefined for negative values other than EOF, which a plain char outside ASCII
  // may have, hence the cast.
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == wanted;
}

// "0.01 to 100000", with full stops whatever the locale.
std::string range_text(const setting_row& row) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << row.lowest << " to " << row.highest;
  return text.str();
}

}  // namespace

// The order matters: frames, sides and columns are checked one by one before any product or layout
// is made from them, so the later sums work on bounded numbers.
std::string settings_fault(const frame_export_settings& s) {
  using limits = frame_export_limits;
  if (s.path.empty())
    return s.output == frame_output::sheet      ? "the sheet needs a file name"
           : s.output == frame_output::sequence ? "the sequence needs a folder"
                                                : "the GIF needs a file name";
  if (s.output == frame_output::sheet && !has_extension(s.path, ".png"))
    return "the sheet is a PNG file: its name ends in .png, not \"" + s.path + "\"";
  if (s.output == frame_output::gif && !has_extension(s.path, ".gif"))
    return "the GIF's name ends in .gif, not \"" + s.path + "\"";
  if (s.output == frame_output::gif && s.background.transparent)
    return "a GIF has no partial transparency: it is drawn over a background colour";
  if (s.frames < 1 || s.frames > limits::most_frames)
    return "the number of frames must be 1 to " + std::to_string(limits::most_frames);
  if (s.every < 1 || s.every > limits::most_steps)
    return "the steps between frames must be 1 to " + std::to_string(limits::most_steps);
  if (s.warmup && (*s.warmup < 0 || *s.warmup > limits::most_steps))
    return "the warm-up must be 0 to " + std::to_string(limits::most_steps) + " steps";
  // The setting table must keep a row named "zoom", as the result is used without a test.
  const setting_row& zoom = *find_setting("zoom");
  // The width counts only when the zoom asks for one; for the other kinds its value is ignored.
  if (s.zoom.how == frame_zoom::kind::width && !accepts(zoom, s.zoom.width))
    return "the zoom is a view " + range_text(zoom) + " view units wide";
  if (s.width < 1 || s.height < 1 || s.width > limits::widest_frame ||
      s.height > limits::widest_frame)
    return "a frame must be 1 to " + std::to_string(limits::widest_frame) + " pixels a side";
  // 0 passes, because it asks for the number of columns to be chosen from the frames.
  if (s.columns < 0 || s.columns > limits::most_frames)
    return "the columns must be 1 to " + std::to_string(limits::most_frames);
  // The leading 1LL makes the product 64 bits wide, as 10000 frames of 8192 x 8192 would overflow
  // an int. At 256 x 256, 4096 frames reach the limit exactly and still pass.
  if (s.output == frame_output::gif &&
      1LL * s.frames * s.width * s.height > limits::most_sheet_pixels)
    return "the GIF's frames would hold " + std::to_string(1LL * s.frames * s.width * s.height) +
           " pixels, more than " + std::to_string(limits::most_sheet_pixels) + " in all";
  if (s.output == frame_output::sheet) {
    const sheet_layout layout = lay_out_sheet(s.frames, s.width, s.height, s.columns);
    const long long width = 1LL * layout.columns * s.width;
    const long long height = 1LL * layout.rows * s.height;
    // The area is a limit of its own: a sheet 32768 wide may be 8192 high at most, though each
    // side alone may reach 32768.
    if (width > limits::widest_sheet || height > limits::widest_sheet ||
        width * height > limits::most_sheet_pixels)
      return "the sheet would be " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels, more than " + std::to_string(limits::widest_sheet) +
             " a side or " + std::to_string(limits::most_sheet_pixels) + " in all";
  }
  return {};
}

std::string sheet_size_warning(const frame_export_settings& s) {
  constexpr int widest = frame_export_limits::widest_sheet_for_browsers;
  // Settings at fault get no warning, so the sizes below are computed only for a sheet within the
  // export's limits.
  if (s.output != frame_output::sheet || !settings_fault(s).empty()) return {};
  const auto size_text = [](const sheet_layout& layout) {
    return std::to_string(layout.sheet_width()) + "x" + std::to_string(layout.sheet_height());
  };
  const auto fits = [](const sheet_layout& layout) {
    return layout.sheet_width() <= widest && layout.sheet_height() <= widest;
  };
  const sheet_layout asked = lay_out_sheet(s.frames, s.width, s.height, s.columns);
  if (fits(asked)) return {};
  std::string warning = "the sheet is " + size_text(asked) +
                        " pixels, and web browsers load no picture over " +
                        std::to_string(widest) + " pixels a side: ";
  // Outward from the columns asked, one step each way at a time.
  for (int distance = 1; distance < s.frames; ++distance) {
    // From 10 columns the order is 9, 11, 8, 12 and so on, so of two counts equally near the
    // smaller one wins.
    for (const int columns : {asked.columns - distance, asked.columns + distance}) {
      if (columns < 1 || columns > s.frames) continue;
      const sheet_layout other = lay_out_sheet(s.frames, s.width, s.height, columns);
      if (fits(other))
        return warning + std::to_string(columns) +
               (columns == 1 ? " column makes it " : " columns make it ") + size_text(other);
    }
  }
  return warning + "no number of columns fits " + std::to_string(s.frames) +
         " frames of this size; make the frames smaller";
}

std::string loop_span_warning(const frame_export_settings& settings,
                              std::int32_t longest_lifespan) {
  const long long longest = longest_lifespan;
  const long long span = 1LL * settings.frames * settings.every;
  // Testing `every` here also keeps the division below from dividing by zero. A span equal to the
  // longest lifespan is enough and gives no warning.
  if (!settings.loop || settings.every < 1 || span >= longest) return {};
  // Rounds up, so that the last steps are covered too: a lifespan of 61 steps with a frame every 2
  // needs 31 frames, not 30.
  const long long frames_needed = (longest + settings.every - 1) / settings.every;
  return "the loop spans " + std::to_string(span) + " steps, less than the longest lifespan (" +
         std::to_string(longest) + " steps), so particles show at two ages at once: " +
         std::to_string(frames_needed) + " frames of " + std::to_string(settings.every) +
         (settings.every == 1 ? " step" : " steps") + " cover it";
}

int frame_milliseconds(const frame_export_settings& settings) {
  constexpr int steps_per_second = 60;
  // Adding half the divisor rounds to the nearest millisecond: 1 step gives 1030 / 60 = 17 and 2
  // steps give 2030 / 60 = 33.
  return int((1000LL * settings.every + steps_per_second / 2) / steps_per_second);
}

int warmup_steps(const frame_export_settings& settings, const standard_emitter& effect) {
  // A warm-up that was asked for wins even when it is 0; only an unset one is taken from the
  // effect.
  if (settings.warmup) return *settings.warmup;
  // The clamp holds a derived warm-up to the same range that settings_fault demands of a given
  // one, however long the particles live.
  return std::clamp(lifespan_range_of(effect).last, 0, frame_export_limits::most_steps);
}

std::string atlas_path_for(const std::string& sheet_path) {
  // Only the last extension is replaced: "fx.v2.png" gives "fx.v2.json", in the same folder.
  return std::filesystem::path(sheet_path).replace_extension(".json").string();
}

}  // namespace brismere
