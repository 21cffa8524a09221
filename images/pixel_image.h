#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brismere {

// Pixels in the layout OpenGL takes them: 8-bit samples with the channels of a
// pixel side by side, rows without padding, bottom row first. Textures usually
// have 1 to 4 channels; a file may hold more, and the image keeps them all so
// that its users can see the real count.
struct pixel_image {
  int width = 0;
  int height = 0;
  int channels = 0;
  std::vector<std::uint8_t> pixels;

  pixel_image() = default;
  pixel_image(int width, int height, int channels)
      : width(width), height(height), channels(channels),
        pixels(static_cast<std::size_t>(width) * height * channels) {}

  // False when `pixels` does not hold exactly width x height x channels samples.
  bool size_matches() const {
    return width >= 0 && height >= 0 && channels >= 0 &&
           pixels.size() == static_cast<std::size_t>(width) * height * channels;
  }

  std::size_t row_bytes() const { return static_cast<std::size_t>(width) * channels; }

  // The first sample of pixel (x, y), y counted from the bottom row.
  std::uint8_t* pixel(int x, int y) { return pixels.data() + y * row_bytes() + x * channels; }
  const std::uint8_t* pixel(int x, int y) const {
    return pixels.data() + y * row_bytes() + x * channels;
  }
};

}  // namespace brismere
