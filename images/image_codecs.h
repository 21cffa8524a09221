#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "images/pixel_image.h"

namespace brismere {

// The codecs the image layer reads and writes formats with, by format name
// (image_format::name). Our own SGI codec is always there; a program adds
// codecs for other formats once at start-up (the editor and `brismere
// --render` add the toolkit's, wx_images/wx_image_codecs.h), so that this
// layer and what builds on it need no toolkit. The functions throw
// image_error naming `file`.
struct image_codec {
  std::function<pixel_image(const std::uint8_t* data, std::size_t size, const std::string& file)>
      decode;
  std::function<std::vector<std::uint8_t>(const pixel_image& image, const std::string& file)>
      encode;
  // Frames of one size shown one after the other, `frame_milliseconds` each,
  // played over and over; empty for formats that hold one picture.
  std::function<std::vector<std::uint8_t>(const std::vector<pixel_image>& frames,
                                          int frame_milliseconds, const std::string& file)>
      encode_animation;
};

// Uses `codec` for the format named `format` from now on.
void register_image_codec(const std::string& format, image_codec codec);

// The codec of the format named `format`; null when none is registered.
const image_codec* image_codec_for(const std::string& format);

}  // namespace brismere
