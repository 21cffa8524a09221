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

}  // namespace

std::array<int, playback_status_field_count> status_field_widths(const wxStatusBar& bar,
                                                                  bool limit_shown) {
  std::array<int, playback_status_field_count> widths = widest_texts(bar);
  // The rest of the bar, however wide.
  widths[0] = -1;
  // The window's size grip is drawn over the end of the last field.
  if (bar.HasFlag(wxSTB_SIZEGRIP)) widths.back() += bar.GetCharHeight() + 2 * bar.GetBorderY();
  // Hidden, the note keeps no more than its borders: a narrower field has a
  // rectangle of negative width, which the toolkit's drawing refuses.
  if (!limit_shown) widths[limit_status_field] = 2 * bar.GetBorderX() + 2;
  return widths;
}

int status_bar_width_needed(const wxStatusBar& bar) {
  const std::array<int, playback_status_field_count> widths = widest_texts(bar);
  return std::accumulate(widths.begin(), widths.end(), 0);
}

int status_bar_fixed_width(const wxStatusBar& bar) {
  const std::array<int, playback_status_field_count> widths = status_field_widths(bar, false);
  return std::accumulate(widths.begin() + 1, widths.end(), 0);
}

}  // namespace brismere
