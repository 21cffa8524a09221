#pragma once

namespace brismere {

// The size of a bare pixel buffer (see pixel_image.h for the layout): width
// by height pixels of `channels` 8-bit samples each.
struct image_size {
  int width = 0;
  int height = 0;
  int channels = 0;
};

}  // namespace brismere
