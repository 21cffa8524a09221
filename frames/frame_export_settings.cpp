#include "frames/frame_export_settings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "frames/sheet_layout.h"

namespace brismere {

namespace {

bool names_png_file(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".png";
}

}  // namespace

std::string settings_fault(const frame_export_settings& s) {
  using limits = frame_export_limits;
  if (s.path.empty())
    return s.output == frame_output::sheet ? "the sheet needs a file name"
                                           : "the sequence needs a folder";
  if (s.output == frame_output::sheet && !names_png_file(s.path))
    return "the sheet is a PNG file: its name ends in .png, not \"" + s.path + "\"";
  if (s.frames < 1 || s.frames > limits::most_frames)
    return "the number of frames must be 1 to " + std::to_string(limits::most_frames);
  if (s.every < 1 || s.every > limits::most_steps)
    return "the steps between frames must be 1 to " + std::to_string(limits::most_steps);
  if (s.warmup && (*s.warmup < 0 || *s.warmup > limits::most_steps))
    return "the warm-up must be 0 to " + std::to_string(limits::most_steps) + " steps";
  if (s.width < 1 || s.height < 1 || s.width > limits::widest_frame ||
      s.height > limits::widest_frame)
    return "a frame must be 1 to " + std::to_string(limits::widest_frame) + " pixels a side";
  if (s.columns < 0 || s.columns > limits::most_frames)
    return "the columns must be 1 to " + std::to_string(limits::most_frames);
  if (s.output == frame_output::sheet) {
    const sheet_layout layout = lay_out_sheet(s.frames, s.width, s.height, s.columns);
    const long long width = 1LL * layout.columns * s.width;
    const long long height = 1LL * layout.rows * s.height;
    if (width > limits::widest_sheet || height > limits::widest_sheet ||
        width * height > limits::most_sheet_pixels)
      return "the sheet would be " + std::to_string(width) + "x" + std::to_string(height) +
             " pixels, more than " + std::to_string(limits::widest_sheet) +
             " a side or " + std::to_string(limits::most_sheet_pixels) + " in all";
  }
  return {};
}

int warmup_steps(const frame_export_settings& settings, const standard_emitter& effect) {
  if (settings.warmup) return *settings.warmup;
  return std::clamp(effect.lifespan, 0, frame_export_limits::most_steps);
}

std::string atlas_path_for(const std::string& sheet_path) {
  return std::filesystem::path(sheet_path).replace_extension(".json").string();
}

}  // namespace brismere
