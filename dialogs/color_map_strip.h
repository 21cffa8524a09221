#pragma once

#include <wx/window.h>

#include "engine/packed_color.h"

namespace brismere {

class color_map;

// A strip showing a whole colour map, from a particle's birth at the left
// edge to the end of its life at the right: the upper half the colours the
// particles get, without their alpha, the lower half the same colours with
// their alpha over a checkerboard. It reads the map each time it is drawn.
class color_map_strip : public wxWindow {
 public:
  color_map_strip(wxWindow* parent, const color_map* map);

  // The colour of column `x` of a strip `width` columns wide: the map's
  // packed_color_at(x / (width - 1)), so that the first column shows birth
  // and the last the end of life.
  static packed_color column_color(const color_map& map, int x, int width);

 private:
  void OnPaint(wxPaintEvent& event);

  const color_map* map;
};

}  // namespace brismere
