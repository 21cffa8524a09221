#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "images/pixel_image.h"

namespace brismere {

// Decodes an SGI image held in memory: verbatim or run-length encoded, 8 or
// 16 bits per sample (16-bit samples are scaled to 8 bits), one row, one
// channel or up to sgi::max_channels channels, all delivered. SGI files store
// the bottom row first, as pixel_image does. Every offset, length and run is
// checked against the data, and nothing is allocated beyond what the data
// can describe. Throws image_error naming `file` when the data are not a
// sound SGI image.
pixel_image decode_sgi(const std::uint8_t* data, std::size_t size, const std::string& file);

}  // namespace brismere
