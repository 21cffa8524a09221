/*
 * Lays a translucent image over grey squares in place, mixing each pixel's colour components with
 * its square's shade by alpha.
 */
#include "wx_images/checkerboard.h"

namespace brismere {

std::uint8_t checker_shade(int x, int y, int cell) {
  return (x / cell + y / cell) % 2 == 0 ? checker_light : checker_dark;
}

std::uint8_t over_shade(std::uint8_t component, std::uint8_t alpha, std::uint8_t shade) {
  // Adding 127 rounds to nearest: component 10 at alpha 128 over 204 gives 107, where plain
  // division gives 106.
  return std::uint8_t((component * alpha + shade * (255 - alpha) + 127) / 255);
}

void flatten_over_checkerboard(wxImage& image, int cell) {
  if (!image.IsOk() || !image.HasAlpha()) return;
  unsigned char* rgb = image.GetData();
  const unsigned char* alpha = image.GetAlpha();
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x, ++alpha, rgb += 3) {
      const std::uint8_t shade = checker_shade(x, y, cell);
      for (int c = 0; c < 3; ++c) rgb[c] = over_shade(rgb[c], *alpha, shade);
    }
  }
  // Comes after the loop, which still reads the alpha buffer this frees.
  image.ClearAlpha();
}

}  // namespace brismere
