#pragma once

#include <cstdint>
#include <string>

#include "images/image_size.h"

namespace brismere {

// Stores a pixel buffer (bottom row first) as a three-channel colour image
// file, converted as rgb_pixels does; the format follows the extension of
// `name` (see image_format.h). An existing file is replaced only by a complete
// new one. Throws image_error naming `name` when the size is empty or has no
// channels, the format cannot be written, or the file cannot be written; any
// existing file is then left as it was.
void write_image_file(const std::string& name, const std::uint8_t* pixels, image_size size);

}  // namespace brismere
