#pragma once

#include <optional>

#include "engine/packed_color.h"
#include "document/simulation_clock.h"

class wxConfigBase;

namespace brismere {

// Where and how large the main window was, outer frame included.
struct window_placement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const window_placement& other) const {
    return x == other.x && y == other.y && width == other.width && height == other.height;
  }
};

// What the editor keeps between runs, with the defaults of a first run.
struct kept_settings {
  // Steps per second, one of playback_speeds.
  int speed = simulation_clock::normal_steps_per_second;
  packed_color background{0, 0, 0, 255};
  bool status_bar_shown = true;
  // Whether a one-shot effect plays again after it has played out.
  bool replay_one_shots = true;
  // The inspector panel beside the view, and the width in pixels the user
  // gave it; none: as wide as its rows need at the fonts of the day.
  bool inspector_shown = true;
  std::optional<int> inspector_width;
  // The view's handles over the effect.
  bool handles_shown = true;
  // None: the window opens where a first run puts it.
  std::optional<window_placement> window;
};

// Each value that is missing, unreadable or out of range takes its default
// on its own; the others are kept.
kept_settings read_kept_settings(const wxConfigBase& config);
void write_kept_settings(wxConfigBase& config, const kept_settings& settings);

}  // namespace brismere
