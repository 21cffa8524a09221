#pragma once

#include <cstdint>

#include "images/image_size.h"
#include "images/pixel_image.h"

namespace brismere {

// A buffer of any channel count as three-channel colour without transparency:
// one and two channels become grey from each pixel's first sample (a second,
// alpha, channel is dropped); three or more keep the first three samples.
// Needs at least one channel and sides of zero or more; `pixels` holds
// width x height x channels samples.
pixel_image rgb_pixels(const std::uint8_t* pixels, image_size size);

}  // namespace brismere
