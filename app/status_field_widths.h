#pragma once

#include <array>

#include "document/playback_status.h"

class wxStatusBar;

namespace brismere {

// The status bar's fields laid out in `bar`'s font and width, so that no
// text is cut whatever the font's size: each figure takes the room of the
// widest text it can show (every speed, paused or running, the largest
// rates and drawing time), the particle limit's note the room of its text
// while it shows and none otherwise, and the particle count, whose notes
// come and go, the rest. Where the bar is too narrow for the count's widest
// text beside all that (a larger font), the figures that tell least are
// left out, drawing time first, then frames and steps per second: the
// count, the limit's note and the playback state always show in full.
struct status_field_layout {
  std::array<int, playback_status_field_count> widths{};
  std::array<bool, playback_status_field_count> shown{};
};
status_field_layout status_field_widths(const wxStatusBar& bar, bool limit_shown);

// The bar's width at which no field is cut: the particle count as wide as
// it gets with its note on the drawing ("newest N drawn"), the limit's note
// showing.
int status_bar_width_needed(const wxStatusBar& bar);
// The width of the fields that keep their width (all but the particle count
// and the limit's note): a window narrower than that would leave the
// particle count less than nothing.
int status_bar_fixed_width(const wxStatusBar& bar);

}  // namespace brismere
