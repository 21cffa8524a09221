/*
 * Maps a file name's extension to a format name and a writable flag through a fixed table.
 */
#include "images/image_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "images/image_error.h"
#include "storage/native_path.h"

namespace brismere {

namespace {

// Several extensions may share a format name, and so a codec, while differing in `writable`.
struct extension_format {
  const char* extension;
  image_format format;
};

// GIF and PGM are read only: the toolkit writes GIF only from at most 256
// colours, and its PNM writer always writes colour (PPM) data.
const extension_format formats[] = {
    {".rgb", {sgi_format_name, true}},
    {".rgba", {sgi_format_name, true}},
    {".sgi", {sgi_format_name, true}},
    {".bw", {sgi_format_name, true}},
    {".bmp", {"BMP", true}},
    {".png", {"PNG", true}},
    {".jpg", {"JPEG", true}},
    {".jpeg", {"JPEG", true}},
    {".tga", {"TGA", true}},
    {".tif", {"TIFF", true}},
    {".tiff", {"TIFF", true}},
    {".gif", {"GIF", false}},
    {".pnm", {"PNM", true}},
    {".ppm", {"PNM", true}},
    {".pgm", {"PNM", false}},
    {".pcx", {"PCX", true}},
};

}  // namespace

image_format image_format_for(const std::string& file) {
  // Only the last extension counts, and a name such as ".png" with nothing before the dot has
  // none, so it is refused.
  std::string extension = std::filesystem::path(native_path(file)).extension().string();
  // The table is in lower case, so "SHOT.PNG" gives ".png" and matches; std::tolower needs a value
  // in unsigned char range, hence the parameter type.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& entry : formats)
    if (extension == entry.extension) return entry.format;
  throw image_error(file, extension.empty() ? "file name has no extension to tell its image format"
                                            : "unknown image format " + extension);
}

}  // namespace brismere
