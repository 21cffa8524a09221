#pragma once

#include <array>
#include <cstddef>

namespace brismere {

// The named zooms the projection dialog and the command line offer, in the
// dialog's order: the width of the view in view units and its name, the
// width and height of its 4:3 box ("4x3" shows the middle half of "8x6").
struct zoom_preset {
  const char* name;
  float view_width;
};

inline constexpr std::array<zoom_preset, 2> zoom_presets = {{{"8x6", 8.0f}, {"4x3", 4.0f}}};

// The index of the preset of exactly this width, or -1 for a zoom between.
inline int zoom_preset_index(float view_width) {
  for (std::size_t i = 0; i < zoom_presets.size(); ++i)
    if (zoom_presets[i].view_width == view_width) return int(i);
  return -1;
}

}  // namespace brismere
