#pragma once

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "document/playback_status.h"

namespace brismere {

// Whether the bar has left field `field` out: it keeps no more than its
// borders.
inline bool status_field_left_out(const wxStatusBar& bar, int field) {
  wxRect room;
  return bar.GetFieldRect(field, room) && room.width <= 2 * bar.GetBorderX() + 2;
}

// Every field of the status bar has room for the widest text it shows, at
// every speed, paused or running, with the largest figures and the note on
// the drawing ("newest N drawn"); the particle limit's field, while it
// shows, for its note. Only figures may be left out where the bar is too
// narrow for them all. Leaves the widest texts in the bar.
inline void expect_status_fields_fit(wxStatusBar& bar) {
  const bool limit_shown = !bar.GetStatusText(limit_status_field).empty();
  for (const auto& fields : widest_status_fields()) {
    for (int i = 0; i < playback_status_field_count; ++i) {
      if (i == limit_status_field && !limit_shown) continue;
      if (status_field_left_out(bar, i)) {
        EXPECT_TRUE(i == step_rate_status_field || i == frame_rate_status_field ||
                    i == draw_time_status_field)
            << "field " << i << " left out";
        continue;
      }
      const wxString text = wxString::FromUTF8(fields[i]);
      bar.SetStatusText(text, i);
      wxRect room;
      ASSERT_TRUE(bar.GetFieldRect(i, room));
      EXPECT_GT(room.width, bar.GetTextExtent(text).x) << text;
    }
  }
}

}  // namespace brismere
