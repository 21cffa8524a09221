/*
 * Carries export choices between a frame_export_settings and the "/Export" entries of a
 * configuration. Reading starts from the caller's settings and overwrites a field only when its
 * entry passes its check. The output path is not restored with the rest: only its folder is kept,
 * which kept_export_folder fetches and exported_name joins to a new name.
 */
#include "settings/export_choices.h"

#include <filesystem>

#include <wx/config.h>

#include "render/zoom_presets.h"
#include "settings/config_reading.h"
#include "settings/setting_values.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// How a zoom is kept: "effect", "fit" or a preset's name. The dialog offers
// no other widths.
std::string zoom_text(const frame_zoom& zoom) {
  if (zoom.how == frame_zoom::kind::fit) return "fit";
  if (zoom.how == frame_zoom::kind::width) {
    // A width with no preset index has no name to be kept under and falls through to "effect".
    const int preset = zoom_preset_index(float(zoom.width));
    if (preset >= 0) return zoom_presets[std::size_t(preset)].name;
  }
  return "effect";
}

std::optional<frame_zoom> zoom_from_text(const std::string& text) {
  if (text == "effect") return frame_zoom{};
  if (text == "fit") return frame_zoom{frame_zoom::kind::fit};
  for (const zoom_preset& preset : zoom_presets)
    if (text == preset.name) return frame_zoom{frame_zoom::kind::width, preset.view_width};
  return std::nullopt;
}

// The folder the output goes in: a sheet's folder, or the folder that holds
// a sequence's folder.
std::string output_folder(const frame_export_settings& settings) {
  fs::path path(settings.path);
  // "shots/" names the folder "shots".
  if (!path.has_filename()) path = path.parent_path();
  // Both "out/shots" and "out/shots/" give "out"; a bare "sheet.png" gives an empty text.
  return path.parent_path().string();
}

}  // namespace

frame_export_settings with_kept_export_choices(const wxConfigBase& config,
                                               frame_export_settings s) {
  using limits = frame_export_limits;
  if (const auto output = read_kept_text(config, "/Export/Output")) {
    if (*output == "sheet") s.output = frame_output::sheet;
    if (*output == "sequence") s.output = frame_output::sequence;
  }
  if (const auto frames = read_kept_number(config, "/Export/Frames", 1, limits::most_frames))
    s.frames = int(*frames);
  if (const auto every = read_kept_number(config, "/Export/Every", 1, limits::most_steps))
    s.every = int(*every);
  // -1: the effect's longest lifespan.
  if (const auto warmup = read_kept_number(config, "/Export/Warmup", -1, limits::most_steps)) {
    // A kept -1 has to clear the warmup, since the incoming settings may hold a number; a missing
    // entry leaves that number alone.
    s.warmup.reset();
    if (*warmup >= 0) s.warmup = int(*warmup);
  }
  const auto width = read_kept_number(config, "/Export/Width", 1, limits::widest_frame);
  const auto height = read_kept_number(config, "/Export/Height", 1, limits::widest_frame);
  // Taken only as a pair: a valid width beside an unreadable height would otherwise mix the kept
  // size with the incoming one.
  if (width && height) {
    s.width = int(*width);
    s.height = int(*height);
  }
  if (const auto text = read_kept_text(config, "/Export/Zoom")) {
    if (const auto zoom = zoom_from_text(*text)) s.zoom = *zoom;
  }
  if (const auto transparent = read_kept_number(config, "/Export/Transparent", 0, 1))
    s.background.transparent = *transparent == 1;
  if (const auto text = read_kept_text(config, "/Export/Background")) {
    if (const auto colour = parse_rgb_colour(*text)) {
      s.background.red = colour->r;
      s.background.green = colour->g;
      s.background.blue = colour->b;
    }
  }
  // 0: as many as make the sheet about square.
  if (const auto columns = read_kept_number(config, "/Export/Columns", 0, limits::most_frames))
    s.columns = int(*columns);
  return s;
}

void keep_export_choices(wxConfigBase& config, const frame_export_settings& s) {
  config.Write("/Export/Output", s.output == frame_output::sheet ? "sheet" : "sequence");
  // The path goes through the file-name conversion here and again through fn_str when it is read
  // back, so both directions treat its characters alike.
  config.Write("/Export/Folder", wxString(output_folder(s).c_str(), wxConvFile));
  config.Write("/Export/Frames", long(s.frames));
  config.Write("/Export/Every", long(s.every));
  // An unset warmup is stored as -1, which the reading side turns back into unset.
  config.Write("/Export/Warmup", long(s.warmup ? *s.warmup : -1));
  config.Write("/Export/Width", long(s.width));
  config.Write("/Export/Height", long(s.height));
  config.Write("/Export/Zoom", wxString(zoom_text(s.zoom)));
  config.Write("/Export/Transparent", long(s.background.transparent ? 1 : 0));
  // The colour is written for a transparent background too, so it is still there when transparency
  // is switched off.
  const packed_color colour{s.background.red, s.background.green, s.background.blue, 255};
  config.Write("/Export/Background", wxString(rgb_colour_text(colour)));
  config.Write("/Export/Columns", long(s.columns));
}

std::string kept_export_folder(const wxConfigBase& config) {
  wxString folder;
  if (!config.Read("/Export/Folder", &folder) || folder.empty()) return {};
  const std::string path(folder.fn_str());
  std::error_code error;
  // With the error_code overload a folder that cannot be examined does not throw; it counts as
  // gone.
  return fs::is_directory(path, error) ? path : std::string();
}

std::string exported_name(const std::string& folder, const std::string& effect_file,
                          frame_output output) {
  std::string stem = fs::path(effect_file).stem().string();
  if (stem.empty()) stem = "effect";
  // Appended to the stem rather than set as an extension: "rain.v2.txt" has the stem "rain.v2" and
  // becomes "rain.v2.png", not "rain.png".
  if (output == frame_output::sheet) stem += ".png";
  return (fs::path(folder) / stem).string();
}

}  // namespace brismere
