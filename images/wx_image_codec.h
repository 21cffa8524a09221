#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "images/pixel_image.h"

// Images in the formats the toolkit's handlers know, decoded from and encoded
// to bytes in memory. The toolkit keeps rows top first; these convert to and
// from the bottom-first rows of pixel_image. Errors are image_error naming
// `file`; the toolkit's own messages are kept from the user.

// 3 channels, or 4 when the file has alpha or a transparent colour.
pixel_image decode_wx_image(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                            const std::string& file);

// 1 or 2 channels are stored as grey; a second or fourth channel as alpha
// where the format keeps alpha.
std::vector<std::uint8_t> encode_wx_image(const pixel_image& image, wxBitmapType type,
                                          const std::string& file);
