/*
 * Moves view, playback and window settings between a kept_settings and the configuration. Reading
 * starts from the defaults and replaces a field only when its entry is valid, so one bad entry
 * costs one setting, except that the window's four numbers stand or fall together. Writing uses
 * the same keys and changes the configuration object without flushing it.
 */
#include "settings/kept_settings.h"

#include <algorithm>
#include <string>

#include <wx/config.h>

#include "document/playback.h"
#include "settings/config_reading.h"
#include "settings/setting_values.h"

namespace brismere {

namespace {

// Far beyond any display, well inside what the toolkit's int geometry holds.
constexpr long coordinate_limit = 100000;
// A window smaller than this cannot show its menus; it was not the user's.
constexpr long smallest_side = 100;

std::optional<window_placement> read_placement(const wxConfigBase& config) {
  // Negative positions are accepted, as a display left of or above the main one has them.
  const auto x = read_kept_number(config, "/Window/X", -coordinate_limit, coordinate_limit);
  const auto y = read_kept_number(config, "/Window/Y", -coordinate_limit, coordinate_limit);
  const auto width = read_kept_number(config, "/Window/Width", smallest_side, coordinate_limit);
  const auto height = read_kept_number(config, "/Window/Height", smallest_side, coordinate_limit);
  // One bad number discards the whole placement: a width of 99 loses a valid X and Y too.
  if (!x || !y || !width || !height) return std::nullopt;
  return window_placement{int(*x), int(*y), int(*width), int(*height)};
}

}  // namespace

kept_settings read_kept_settings(const wxConfigBase& config) {
  kept_settings settings;
  // The range is only a first check. The speed must also be listed in playback_speeds; any other
  // number from 1 to 1000 leaves the default.
  if (const auto speed = read_kept_number(config, "/Playback/Speed", 1, 1000);
      speed && std::find(playback_speeds.begin(), playback_speeds.end(), *speed) !=
                   playback_speeds.end()) {
    settings.speed = int(*speed);
  }
  if (const auto text = read_kept_text(config, "/View/Background")) {
    if (const auto colour = parse_rgb_colour(*text)) settings.background = *colour;
  }
  // Switches are kept as 0 or 1; another number, such as 2, leaves the default.
  if (const auto shown = read_kept_number(config, "/View/StatusBar", 0, 1)) {
    settings.status_bar_shown = *shown == 1;
  }
  if (const auto replay = read_kept_number(config, "/Playback/ReplayOneShots", 0, 1)) {
    settings.replay_one_shots = *replay == 1;
  }
  if (const auto shown = read_kept_number(config, "/View/Inspector", 0, 1)) {
    settings.inspector_shown = *shown == 1;
  }
  if (const auto width = read_kept_number(config, "/View/InspectorWidth", smallest_side,
                                     coordinate_limit)) {
    settings.inspector_width = int(*width);
  }
  if (const auto shown = read_kept_number(config, "/View/Handles", 0, 1)) {
    settings.handles_shown = *shown == 1;
  }
  settings.window = read_placement(config);
  return settings;
}

void write_kept_settings(wxConfigBase& config, const kept_settings& settings) {
  config.Write("/Playback/Speed", long(settings.speed));
  config.Write("/View/Background", wxString(rgb_colour_text(settings.background)));
  config.Write("/View/StatusBar", long(settings.status_bar_shown ? 1 : 0));
  config.Write("/Playback/ReplayOneShots", long(settings.replay_one_shots ? 1 : 0));
  config.Write("/View/Inspector", long(settings.inspector_shown ? 1 : 0));
  if (settings.inspector_width) {
    config.Write("/View/InspectorWidth", long(*settings.inspector_width));
  } else {
    // Without the deletion, a width from an earlier write would be read back although none is set
    // now.
    config.DeleteEntry("/View/InspectorWidth");
  }
  config.Write("/View/Handles", long(settings.handles_shown ? 1 : 0));
  // Without a placement the window entries already in the configuration stay as they are.
  if (const auto& window = settings.window) {
    config.Write("/Window/X", long(window->x));
    config.Write("/Window/Y", long(window->y));
    config.Write("/Window/Width", long(window->width));
    config.Write("/Window/Height", long(window->height));
  }
}

}  // namespace brismere
