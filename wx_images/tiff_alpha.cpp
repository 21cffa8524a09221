#include "wx_images/tiff_alpha.h"

#include <algorithm>

#include "wx_images/tiff_directory.h"

namespace brismere {

namespace {

constexpr std::uint16_t extra_samples_tag = 338;
constexpr std::uint16_t unassociated_alpha = 2;

// The first extra sample of the first image says what its alpha is.
bool has_unassociated_alpha(const std::uint8_t* data, std::size_t size) {
  const tiff_directory directory(data, size);
  std::size_t entry;
  std::uint16_t first_value;
  return directory.find(extra_samples_tag, entry) && directory.first_short(entry, first_value) &&
         first_value == unassociated_alpha;
}

}  // namespace

void restore_tiff_straight_alpha(const std::uint8_t* data, std::size_t size, pixel_image& image) {
  if (image.channels != 4 || !has_unassociated_alpha(data, size)) return;
  for (std::size_t i = 0; i + 4 <= image.pixels.size(); i += 4) {
    std::uint8_t* pixel = &image.pixels[i];
    const unsigned alpha = pixel[3];
    if (alpha == 0) continue;  // the colour is lost; black is what there is
    for (int c = 0; c < 3; ++c)
      pixel[c] = static_cast<std::uint8_t>(std::min(255u, (pixel[c] * 255u + alpha / 2) / alpha));
  }
}

}  // namespace brismere
