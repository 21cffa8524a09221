/*
 * Converts interleaved pixels of any channel count to three channels in one pass over the buffer.
 */
#include "images/rgb_pixels.h"

#include <algorithm>
#include <cstddef>

namespace brismere {

pixel_image rgb_pixels(const std::uint8_t* pixels, image_size size) {
  pixel_image rgb(size.width, size.height, 3);
  const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
  const bool grey = size.channels < 3;
  const std::uint8_t* in = pixels;
  std::uint8_t* out = rgb.pixels.data();
  // `in` steps by the source's channel count, which skips extra samples: (90, 255) becomes 90, 90,
  // 90 and (1, 2, 3, 4) becomes 1, 2, 3.
  for (std::size_t i = 0; i < count; ++i, in += size.channels, out += 3) {
    if (grey)
      std::fill_n(out, 3, in[0]);
    else
      std::copy_n(in, 3, out);
  }
  return rgb;
}

}  // namespace brismere
