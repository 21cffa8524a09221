/*
 * Integer arithmetic that divides a sheet into equal cells and ties frame indices to file names.
 * lay_out_sheet settles the grid, and frame then turns an index into a rectangle using the column
 * count.
 */
#include "frames/sheet_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace brismere {

sheet_rect sheet_layout::frame(int index) const {
  return {index % columns * frame_width, index / columns * frame_height, frame_width,
          frame_height};
}

int default_columns(int frames) {
  int columns = 1;
  while (columns * columns < frames) ++columns;
  return columns;
}

sheet_layout lay_out_sheet(int frames, int frame_width, int frame_height, int columns) {
  sheet_layout layout;
  layout.frames = frames;
  layout.frame_width = frame_width;
  layout.frame_height = frame_height;
  layout.columns = std::min(columns > 0 ? columns : default_columns(frames), frames);
  // Rounds up so that a part-filled last row counts: 10 frames in 4 columns give (10 + 3) / 4 = 3
  // rows.
  layout.rows = (frames + layout.columns - 1) / layout.columns;
  return layout;
}

std::string frame_name(int index) {
  char name[32];
  // Four digits is a minimum width: index 10000 gives five, a name that frame_index answers with
  // -1.
  std::snprintf(name, sizeof name, "frame_%04d.png", index);
  return name;
}

int frame_index(const std::string& name) {
  const std::string prefix = "frame_";
  const std::string suffix = ".png";
  constexpr std::size_t digits = 4;
  if (name.size() != prefix.size() + digits + suffix.size() ||
      name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(prefix.size() + digits, suffix.size(), suffix) != 0)
    return -1;
  int index = 0;
  for (std::size_t i = prefix.size(); i < prefix.size() + digits; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
    index = index * 10 + (name[i] - '0');
  }
  return index;
}

}  // namespace brismere
