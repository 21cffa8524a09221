#pragma once

#include <cstdint>
#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "images/image_size.h"

namespace brismere {

// Toolkit bitmaps for previews, built in memory: colour without transparency,
// one- and two-channel images grey (see rgb_pixels.h), upright.

// The pixels (bottom row first) as a bitmap; the toolkit's empty, invalid
// bitmap for an empty size or a buffer without channels.
wxBitmap bitmap_from_pixels(const std::uint8_t* pixels, image_size size);

// Any image file the image layer reads. Throws image_error naming `name` and
// the fault when the file cannot be read as an image.
wxBitmap bitmap_from_image_file(const std::string& name);

// A texture as a preview shows it: scaled to fit `box` (up or down, keeping
// its proportions; enlarged pixels stay square and sharp) and drawn with its
// alpha over a checkerboard of `cell`-pixel squares. Throws image_error like
// bitmap_from_image_file.
wxImage preview_over_checkerboard(const std::string& name, wxSize box, int cell);

}  // namespace brismere
