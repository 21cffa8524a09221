#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "images/pixel_image.h"

namespace brismere {

// Encodes an image as a verbatim SGI file with 8-bit samples, one plane per
// channel (1 to sgi::max_channels channels, sides up to 65535 pixels). Throws
// image_error naming `file` for an image the format cannot hold.
std::vector<std::uint8_t> encode_sgi(const pixel_image& image, const std::string& file);

}  // namespace brismere
