#pragma once

#include <gtest/gtest.h>
#include <wx/statusbr.h>

#include "document/playback_status.h"

namespace brismere {

// Every field of the status bar has room for the widest text it shows, at
// every speed, paused or running, with the largest figures and the note on
// the drawing ("newest N drawn"); the particle limit's field, while it
// shows, for its note. Leaves the widest texts in the bar.
inline void expect_status_fields_fit(wxStatusBar& bar) {
  const bool limit_shown = !bar.GetStatusText(limit_status_field).empty();
  for (const auto& fields : widest_status_fields()) {
    for (int i = 0; i < playback_status_field_count; ++i) {
      if (i == limit_status_field && !limit_shown) continue;
      const wxString text = wxString::FromUTF8(fields[i]);
      bar.SetStatusText(text, i);
      wxRect room;
      ASSERT_TRUE(bar.GetFieldRect(i, room));
      EXPECT_GT(room.width, bar.GetTextExtent(text).x) << text;
    }
  }
}

}  // namespace brismere
