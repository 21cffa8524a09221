#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "images/pixel_image.h"

namespace brismere {

// An animated GIF that plays `frames` over and over (its NETSCAPE2.0 loop
// block says forever), `frame_milliseconds` each, written by the toolkit.
// GIF keeps whole hundredths of a second, and browsers slow any frame
// shorter than two of them down to ten: each frame lasts the nearest number
// of hundredths, two at least. The frames are opaque pictures of one size
// (a fourth channel is ignored). All of them share one palette of 256
// colours, chosen from all their pixels together, so that a colour does not
// shift from frame to frame as separate palettes would make it; the
// commonest colour (an effect's background) keeps an entry of its own and
// stays exact. Throws image_error naming `file`.
std::vector<std::uint8_t> encode_wx_gif_animation(const std::vector<pixel_image>& frames,
                                                  int frame_milliseconds,
                                                  const std::string& file);

}  // namespace brismere
