#pragma once

#include <cstddef>
#include <cstdint>

#include "images/pixel_image.h"

namespace brismere {

// The toolkit reads TIFF files through libtiff's RGBA interface, which
// multiplies colours by alpha when the file stores unassociated (straight)
// alpha, the kind most programs write. This restores straight colours for
// such files, as exactly as 8-bit samples allow (to within one level where
// alpha is at least half), so that an alpha-blended texture is not darkened
// twice. `data` is the whole TIFF file; `image` its decoded RGBA pixels.
void restore_tiff_straight_alpha(const std::uint8_t* data, std::size_t size, pixel_image& image);

}  // namespace brismere
