#include "frames/sheet_layout.h"

#include <algorithm>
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
  layout.rows = (frames + layout.columns - 1) / layout.columns;
  return layout;
}

std::string frame_name(int index) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%04d.png", index);
  return name;
}

}  // namespace brismere
