#pragma once

#include <string>

namespace brismere {

// The formats the image layer knows, chosen by the file name's extension
// (letters in any case). SGI files go through our own codec; the others
// through whichever codec the program registered for them (image_codecs.h).
struct image_format {
  std::string name;  // "PNG": for messages, and the key of its codec
  bool writable;
};

// The name of the format of our own SGI codec.
inline constexpr char sgi_format_name[] = "SGI";

// Throws image_error naming `file` when its extension names no known format.
image_format image_format_for(const std::string& file);

}  // namespace brismere
