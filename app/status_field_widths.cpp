#include "app/status_field_widths.h"

#include <algorithm>
#include <numeric>

#include <wx/statusbr.h>

#include "document/playback.h"

namespace brismere {

namespace {

// The widest text of each field, in pixels of `bar`'s font, with the room
// the bar keeps around a field's text.
std::array<int, playback_status_field_count> widest_texts(const wxStatusBar& bar) {
  playback_figures widest;
  widest.live_particles = max_live_particles;
  widest.left_out_particles = 1;
  widest.emission_held_back = true;
  widest.steps_per_second = 999.9;
  widest.frames_per_second = 999.9;
  widest.last_draw_ms = 9999.9;
  // A field's border and padding, with a letter's room to spare.
  const int margin = 2 * bar.GetBorderX() + bar.GetTextExtent("MM").x;
  std::array<int, playback_status_field_count> widths{};
  for (bool paused : {false, true}) {
    for (int speed : playback_speeds) {
      widest.paused = paused;
      widest.speed = speed;
      const auto fields = playback_status_fields(widest);
      for (int i = 0; i < playback_status_field_count; ++i) {
        const int needed = bar.GetTextExtent(wxString::FromUTF8(fields[i])).x + margin;
        widths[i] = std::max(widths[i], needed);
      }
    }
  }
  return widths;
}

}  // namespace

std::array<int, playback_status_field_count> status_field_widths(const wxStatusBar& bar,
                                                                  bool limit_shown) {
  std::array<int, playback_status_field_count> widths = widest_texts(bar);
  // The rest of the bar, however wide.
  widths[0] = -1;
  if (!limit_shown) widths[limit_status_field] = 0;
  return widths;
}

int status_bar_width_needed(const wxStatusBar& bar) {
  const std::array<int, playback_status_field_count> widths = widest_texts(bar);
  return std::accumulate(widths.begin(), widths.end(), 0);
}

}  // namespace brismere
