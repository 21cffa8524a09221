/*
 * Encodes an image as a verbatim SGI file with one byte per sample. The size checks come first
 * because the header fields, the minimum and maximum search and the copy loop all rely on them.
 */
#include "images/sgi_writer.h"

#include <algorithm>
#include <limits>

#include "images/image_error.h"
#include "images/sgi_format.h"

namespace brismere {

namespace {

// Keeps the low 16 bits and drops the rest; put32 relies on this when it passes the full value for
// its lower half.
void put16(std::uint8_t* p, std::uint32_t value) {
  p[0] = static_cast<std::uint8_t>(value >> 8);
  p[1] = static_cast<std::uint8_t>(value);
}

void put32(std::uint8_t* p, std::uint32_t value) {
  put16(p, value >> 16);
  put16(p + 2, value);
}

}  // namespace

std::vector<std::uint8_t> encode_sgi(const pixel_image& image, const std::string& file) {
  if (!image.size_matches()) throw image_error(file, "pixel buffer does not match the image size");
  constexpr int max_side = std::numeric_limits<std::uint16_t>::max();
  // The header stores sides in 16 bits, where 65536 would be written as 0.
  if (image.width < 1 || image.height < 1 || image.width > max_side || image.height > max_side)
    throw image_error(file, "an SGI image must be 1 to " + std::to_string(max_side) +
                                " pixels on each side, not " + std::to_string(image.width) + "x" +
                                std::to_string(image.height));
  if (image.channels < 1 || image.channels > sgi::max_channels)
    throw image_error(file, "an SGI image holds 1 to " + std::to_string(sgi::max_channels) +
                                " channels, not " + std::to_string(image.channels));

  // The vector starts out zeroed, so header fields not set below are 0, including the colour map
  // type, which the reader requires to be 0.
  std::vector<std::uint8_t> bytes(sgi::header_bytes + image.pixels.size());
  std::uint8_t* header = bytes.data();
  put16(header, sgi::magic);
  header[sgi::storage_at] = sgi::verbatim;
  header[sgi::bpc_at] = 1;
  put16(header + sgi::dimension_at, image.channels == 1 ? 2 : 3);
  put16(header + sgi::xsize_at, image.width);
  put16(header + sgi::ysize_at, image.height);
  put16(header + sgi::zsize_at, image.channels);
  // The checks above guarantee at least one sample, so both iterators can be dereferenced.
  const auto [low, high] = std::minmax_element(image.pixels.begin(), image.pixels.end());
  put32(header + sgi::pixmin_at, *low);
  put32(header + sgi::pixmax_at, *high);

  std::uint8_t* out = bytes.data() + sgi::header_bytes;
  // Splits interleaved pixels into channel planes: two RGB pixels r0 g0 b0 r1 g1 b1 become r0 r1
  // g0 g1 b0 b1. Rows need no flipping, as both sides put the bottom row first.
  for (int channel = 0; channel < image.channels; ++channel)
    for (int row = 0; row < image.height; ++row)
      for (int x = 0; x < image.width; ++x) *out++ = image.pixel(x, row)[channel];
  return bytes;
}

}  // namespace brismere
