#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "images/pixel_image.h"

namespace brismere {

// Images in the formats the toolkit's handlers know, decoded from and encoded
// to bytes in memory. The toolkit keeps rows top first; these convert to and
// from the bottom-first rows of pixel_image. Errors are image_error naming
// `file`; the toolkit's own messages are kept from the user.

// 3 channels, or 4 when the file has alpha or a transparent colour.
pixel_image decode_wx_image(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                            const std::string& file);

// The toolkit's form of an image of 1 to 4 channels and at least one pixel:
// rows top first, 1 or 2 channels as grey, a second or fourth channel as alpha.
wxImage to_wx_image(const pixel_image& image);

// 1 or 2 channels are stored as grey; a second or fourth channel as alpha
// where the format keeps alpha.
std::vector<std::uint8_t> encode_wx_image(const pixel_image& image, wxBitmapType type,
                                          const std::string& file);

}  // namespace brismere
