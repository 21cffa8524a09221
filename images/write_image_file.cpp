/*
 * Checks the size of a raw pixel buffer before rgb_pixels is called, so an empty or channelless
 * image throws image_error and nothing is saved.
 */
#include "images/write_image_file.h"

#include "images/image_error.h"
#include "images/image_file.h"
#include "images/rgb_pixels.h"

namespace brismere {

void write_image_file(const std::string& name, const std::uint8_t* pixels, image_size size) {
  if (size.width < 1 || size.height < 1)
    throw image_error(name, "an image needs at least one pixel");
  if (size.channels < 1) throw image_error(name, "pixels without channels cannot be stored");
  save_image(name, rgb_pixels(pixels, size));
}

}  // namespace brismere
