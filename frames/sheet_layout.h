#pragma once

#include <string>

namespace brismere {

// Frames laid out on a sprite sheet in rows, left to right and top to
// bottom, the first frame at the top left. Plain arithmetic, no pixels.
struct sheet_rect {
  int x = 0;  // from the sheet's left edge
  int y = 0;  // from the sheet's top edge
  int w = 0;
  int h = 0;
};

struct sheet_layout {
  int frames = 0;
  int frame_width = 0;
  int frame_height = 0;
  int columns = 0;
  int rows = 0;

  int sheet_width() const { return columns * frame_width; }
  int sheet_height() const { return rows * frame_height; }
  sheet_rect frame(int index) const;
};

// ceil(sqrt(frames)), in integers: a square sheet, or one row short of it.
int default_columns(int frames);

// `columns` 0 chooses default_columns; more columns than frames are not
// kept, as they would only widen the sheet with empty space. Needs frames
// and sides of at least 1.
sheet_layout lay_out_sheet(int frames, int frame_width, int frame_height, int columns);

// "frame_0000.png": the name of frame `index` as a file of a sequence and as
// a frame of the atlas.
std::string frame_name(int index);

// The index of a name frame_name gives ("frame_" and four digits, ".png"),
// or -1 for any other name.
int frame_index(const std::string& name);

}  // namespace brismere
