#pragma once

#include <string>

#include <wx/bitmap.h>

namespace brismere {

// The formats the image layer reads and writes, chosen by the file name's
// extension (letters in any case). SGI files go through our own codec; the
// others through the toolkit's image handlers, each checked for orientation.
struct image_format {
  std::string name;        // "PNG", for messages
  bool sgi;                // our own codec
  wxBitmapType wx_type;    // the toolkit handler otherwise
  bool writable;
};

// Throws image_error naming `file` when its extension names no known format.
image_format image_format_for(const std::string& file);

}  // namespace brismere
