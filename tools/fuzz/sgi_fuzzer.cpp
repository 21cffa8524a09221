// The SGI decoder over arbitrary bytes: it either refuses them with an
// image_error or delivers an image whose buffer matches its size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "images/image_error.h"
#include "images/sgi_format.h"
#include "images/sgi_reader.h"

using namespace brismere;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const pixel_image image = decode_sgi(data, size, "fuzz.rgb");
    if (!image.size_matches() || image.width < 1 || image.height < 1 || image.channels < 1 ||
        image.channels > sgi::max_channels)
      std::abort();
  } catch (const image_error&) {
  }
  return 0;
}
