#pragma once

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "document/playback.h"
#include "document/playback_status.h"

namespace brismere {

// Every field of the status bar has room for the widest text it shows, at
// every speed, paused or running, with the largest figures and the note on
// the drawing ("newest N drawn"); the particle limit's field, while it
// shows, for its note. Leaves the widest texts in the bar.
inline void expect_status_fields_fit(wxStatusBar& bar) {
  const bool limit_shown = !bar.GetStatusText(limit_status_field).empty();
  playback_figures widest;
  widest.live_particles = max_live_particles;
  widest.left_out_particles = 1;
  widest.emission_held_back = limit_shown;
  widest.steps_per_second = 999.9;
  widest.frames_per_second = 999.9;
  widest.last_draw_ms = 9999.9;
  for (bool paused : {false, true}) {
    for (int speed : playback_speeds) {
      widest.paused = paused;
      widest.speed = speed;
      const auto fields = playback_status_fields(widest);
      for (int i = 0; i < playback_status_field_count; ++i) {
        const wxString text = wxString::FromUTF8(fields[i]);
        if (text.empty()) continue;
        bar.SetStatusText(text, i);
        wxRect room;
        ASSERT_TRUE(bar.GetFieldRect(i, room));
        EXPECT_GT(room.width, bar.GetTextExtent(text).x) << text;
      }
    }
  }
}

}  // namespace brismere
