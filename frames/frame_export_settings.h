#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/standard_emitter.h"
#include "render/frame_drawing.h"

namespace brismere {

// Where the frames go: one sprite sheet with its atlas, one file a frame, or
// an animated GIF that plays them over and over.
enum class frame_output { sheet, sequence, gif };

// What the frames show: the view the effect is designed at (its zoom), a
// view `width` view units wide, or the smallest view that holds every
// particle of every frame (see fitted_to_effect). Each is fitted to the
// frame's shape with square pixels.
struct frame_zoom {
  enum class kind : std::uint8_t { effect, width, fit };
  kind how = kind::effect;
  double width = 8;
};

// Everything an export is asked for, from the command line or the editor's
// dialog. The effect starts with no particles and the random sequence from
// its start, runs the warm-up steps, then frame i shows it after
// warm-up + (i + 1) x every steps (in a seamless loop, the particles of the
// loop's period that are alive then, seamless_loop.h).
struct frame_export_settings {
  frame_output output = frame_output::sheet;
  // The sheet's PNG file (its atlas goes beside it, see atlas_path_for), the
  // folder the sequence's files go into, or the GIF file.
  std::string path;
  int frames = 32;
  int every = 2;
  // Warm-up steps; none means the effect's longest lifespan, so that a
  // looping effect is captured in its steady state and the first frames
  // are not empty.
  std::optional<int> warmup;
  int width = 256;
  int height = 256;
  frame_zoom zoom;
  frame_background background = frame_background::clear();
  // Frames a row of the sheet; 0 chooses ceil(sqrt(frames)).
  int columns = 0;
  // The frames repeat after frames x every steps without a seam.
  bool loop = false;
};

// The limits every export keeps to, so that no input asks for more memory or
// time than a machine has. The sheet's limits hold for the whole picture.
struct frame_export_limits {
  static constexpr int most_frames = 10000;
  static constexpr int most_steps = 100000;
  static constexpr int widest_frame = 8192;
  static constexpr int widest_sheet = 32768;
  static constexpr long long most_sheet_pixels = 1LL << 28;
  // Not a limit: web browsers (and so the engines that run in them) refuse
  // to upload a picture wider or taller than this.
  static constexpr int widest_sheet_for_browsers = 8192;
};

// Empty when the settings can be exported, else what is wrong with them,
// worded for the user ("--size" and the dialog's fields share the words).
// A GIF has one transparent colour at most, so it is drawn over a colour.
std::string settings_fault(const frame_export_settings& settings);

// Empty unless the settings make a sheet that web browsers cannot load;
// then says so and what would fit: the number of columns nearest to the
// one asked that keeps both sides within the browsers' limit, or smaller
// frames when no number of columns does. Worded as settings_fault is.
std::string sheet_size_warning(const frame_export_settings& settings);

// Empty unless the settings make a seamless loop shorter than the longest
// lifespan of the effect's particles; then says so and how many frames
// would cover it.
std::string loop_span_warning(const frame_export_settings& settings,
                              std::int32_t longest_lifespan);

// How long a frame shows in an animation: the time its steps take in the
// running effect, 60 steps a second.
int frame_milliseconds(const frame_export_settings& settings);

// The steps run before the first frame is counted.
int warmup_steps(const frame_export_settings& settings, const standard_emitter& effect);

// The steps from the previous frame (or from the effect's start, for the
// first) to frame `frame`, given the warm-up.
inline int steps_to_frame(const frame_export_settings& settings, int warmup, int frame) {
  return (frame == 0 ? warmup : 0) + settings.every;
}

// "OUT.json" for "OUT.png": the atlas beside the sheet.
std::string atlas_path_for(const std::string& sheet_path);

}  // namespace brismere
