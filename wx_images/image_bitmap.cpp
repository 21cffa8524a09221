/*
 * Turns raw pixels or image files into wxWidgets bitmaps and previews. Bitmaps pass through
 * rgb_pixels at their own size, while a preview is scaled to its box first and laid over grey
 * squares last.
 */
#include "wx_images/image_bitmap.h"

#include <algorithm>
#include <cmath>

#include "wx_images/checkerboard.h"
#include "images/image_file.h"
#include "images/rgb_pixels.h"
#include "wx_images/wx_image_codec.h"

namespace brismere {

wxBitmap bitmap_from_pixels(const std::uint8_t* pixels, image_size size) {
  if (size.width < 1 || size.height < 1 || size.channels < 1) return wxBitmap();
  return wxBitmap(to_wx_image(rgb_pixels(pixels, size)));
}

wxBitmap bitmap_from_image_file(const std::string& name) {
  const pixel_image image = load_image(name);
  return bitmap_from_pixels(image.pixels.data(), {image.width, image.height, image.channels});
}

wxImage preview_over_checkerboard(const std::string& name, wxSize box, int cell) {
  pixel_image image = load_image(name);
  // An empty image returns an invalid wxImage here, which also keeps the divisions below from
  // dividing by zero.
  if (image.width < 1 || image.height < 1 || image.channels < 1) return wxImage();
  // Only the first four channels mean colour and alpha to anyone.
  if (image.channels > 4)
    image = rgb_pixels(image.pixels.data(), {image.width, image.height, image.channels});
  wxImage preview = to_wx_image(image);
  // The tighter side decides: 200 by 50 in a 64 by 64 box gives 0.32, so 64 by 16.
  const double fit = std::min(double(box.x) / image.width, double(box.y) / image.height);
  // At least one pixel, since a very thin image could round to zero, a size Rescale does not
  // accept.
  const int width = std::max(1, int(std::lround(image.width * fit)));
  const int height = std::max(1, int(std::lround(image.height * fit)));
  preview.Rescale(width, height, fit >= 1 ? wxIMAGE_QUALITY_NEAREST : wxIMAGE_QUALITY_HIGH);
  // Done after scaling, so the squares measure `cell` pixels in the preview whatever the fit.
  flatten_over_checkerboard(preview, cell);
  return preview;
}

}  // namespace brismere
