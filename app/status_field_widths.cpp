#include "app/status_field_widths.h"

#include <algorithm>
#include <numeric>

#include <wx/statusbr.h>


namespace brismere {

namespace {

// The widest text of each field, in pixels of `bar`'s font, with the room
// the bar keeps around a field's text.
std::array<int, playback_status_field_count> widest_texts(const wxStatusBar& bar) {
  // A field's border and padding.
  const int margin = 2 * bar.GetBorderX() + bar.GetTextExtent("M").x;
  std::array<int, playback_status_field_count> widths{};
  for (const auto& fields : widest_status_fields()) {
    for (int i = 0; i < playback_status_field_count; ++i) {
      const int needed = bar.GetTextExtent(wxString::FromUTF8(fields[i])).x + margin;
      widths[i] = std::max(widths[i], needed);
    }
  }
  return widths;
}

void hide(const wxStatusBar& bar, status_field_layout& layout, int field) {
  // Hidden, a field keeps no more than its borders: a narrower field has a
  // rectangle of negative width, which the toolkit's drawing refuses.
  layout.widths[std::size_t(field)] = 2 * bar.GetBorderX() + 2;
  layout.shown[std::size_t(field)] = false;
}

// Every field at the width of its widest text, the limit's note while it
// shows.
status_field_layout all_fields(const wxStatusBar& bar, bool limit_shown) {
  status_field_layout layout;
  layout.widths = widest_texts(bar);
  layout.shown.fill(true);
  // The window's size grip is drawn over the end of the last field.
  if (bar.HasFlag(wxSTB_SIZEGRIP)) layout.widths.back() += bar.GetCharHeight() + 2 * bar.GetBorderY();
  if (!limit_shown) hide(bar, layout, limit_status_field);
  return layout;
}

}  // namespace

status_field_layout status_field_widths(const wxStatusBar& bar, bool limit_shown) {
  status_field_layout layout = all_fields(bar, limit_shown);
  const int count_needs = layout.widths[0];
  for (const int figure : {draw_time_status_field, frame_rate_status_field, step_rate_status_field}) {
    const int others = std::accumulate(layout.widths.begin() + 1, layout.widths.end(), 0);
    if (count_needs + others <= bar.GetClientSize().x) break;
    hide(bar, layout, figure);
  }
  // The rest of the bar, however wide.
  layout.widths[0] = -1;
  return layout;
}

int status_bar_width_needed(const wxStatusBar& bar) {
  const std::array<int, playback_status_field_count> widths = widest_texts(bar);
  return std::accumulate(widths.begin(), widths.end(), 0);
}

int status_bar_fixed_width(const wxStatusBar& bar) {
  const std::array<int, playback_status_field_count> widths = all_fields(bar, false).widths;
  return std::accumulate(widths.begin() + 1, widths.end(), 0);
}

}  // namespace brismere
