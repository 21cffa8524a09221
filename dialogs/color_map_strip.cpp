/*
 * Paints the map into an image column by column, flattens that over a checkerboard and draws it in
 * one go. The map is read through a pointer at each paint, so a Refresh() is enough to show a
 * changed one.
 */
#include "dialogs/color_map_strip.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "engine/color_map.h"
#include "wx_images/checkerboard.h"

namespace brismere {

namespace {
constexpr int checker_cell = 6;
}

color_map_strip::color_map_strip(wxWindow* parent, const color_map* map)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), map(map) {
  // wxAutoBufferedPaintDC requires this style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetMinSize(wxSize(-1, 2 * GetCharHeight()));
  Bind(wxEVT_PAINT, &color_map_strip::OnPaint, this);
}

packed_color color_map_strip::column_color(const color_map& map, int x, int width) {
  // At width 201, column 100 gives 0.5; a single column shows birth, avoiding a division by zero.
  return map.packed_color_at(width > 1 ? float(x) / float(width - 1) : 0.0f);
}

void color_map_strip::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  if (size.x < 1 || size.y < 1) return;
  wxImage strip(size.x, size.y);
  strip.InitAlpha();
  // An odd height gives the spare row to the lower half: 15 rows split into 7 and 8.
  const int opaque_rows = size.y / 2;
  for (int x = 0; x < size.x; ++x) {
    const packed_color color = column_color(*map, x, size.x);
    for (int y = 0; y < size.y; ++y) {
      strip.SetRGB(x, y, color.r, color.g, color.b);
      strip.SetAlpha(x, y, y < opaque_rows ? 255 : color.a);
    }
  }
  flatten_over_checkerboard(strip, checker_cell);
  dc.DrawBitmap(wxBitmap(strip), 0, 0);
}

}  // namespace brismere
