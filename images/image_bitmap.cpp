/*
 * Turns pixel buffers and image files into wxWidgets bitmaps, by way of three-channel colour.
 */
#include "images/image_bitmap.h"

#include "images/image_file.h"
#include "images/rgb_pixels.h"
#include "images/wx_image_codec.h"

wxBitmap bitmap_from_pixels(const std::uint8_t* pixels, image_size size) {
  // An empty size gives an invalid bitmap instead of reaching rgb_pixels, which needs a channel.
  if (size.width < 1 || size.height < 1 || size.channels < 1) return wxBitmap();
  return wxBitmap(to_wx_image(rgb_pixels(pixels, size)));
}

wxBitmap bitmap_from_image_file(const std::string& name) {
  const pixel_image image = load_image(name);
  return bitmap_from_pixels(image.pixels.data(), {image.width, image.height, image.channels});
}
