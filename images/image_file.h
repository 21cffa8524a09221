#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "images/pixel_image.h"

namespace brismere {

// Reading and writing image files by name, the format chosen by the name's
// extension (see image_format.h). Names may use the stored form with a
// backslash ("particle_images\particle8.rgb"). Every failure throws
// image_error naming the file and the fault.

pixel_image load_image(const std::string& name);

// Replaces the file only once the new one is complete: on failure an
// existing file of that name is left as it was.
void save_image(const std::string& name, const pixel_image& image);

// The same conversions on bytes in memory; `name` chooses the format and
// appears in errors.
pixel_image decode_image(const std::uint8_t* data, std::size_t size, const std::string& name);
std::vector<std::uint8_t> encode_image(const pixel_image& image, const std::string& name);

// An animation that plays `frames` over and over, `frame_milliseconds` each,
// in a format that holds one (GIF); other formats are refused.
std::vector<std::uint8_t> encode_animation(const std::vector<pixel_image>& frames,
                                           int frame_milliseconds, const std::string& name);

}  // namespace brismere
