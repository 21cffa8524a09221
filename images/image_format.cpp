#include "images/image_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "images/image_error.h"
#include "images/native_path.h"

namespace brismere {

namespace {

struct extension_format {
  const char* extension;
  image_format format;
};

// GIF and PGM are read only: the toolkit writes GIF only from at most 256
// colours, and its PNM writer always writes colour (PPM) data.
const extension_format formats[] = {
    {".rgb", {"SGI", true, wxBITMAP_TYPE_INVALID, true}},
    {".rgba", {"SGI", true, wxBITMAP_TYPE_INVALID, true}},
    {".sgi", {"SGI", true, wxBITMAP_TYPE_INVALID, true}},
    {".bw", {"SGI", true, wxBITMAP_TYPE_INVALID, true}},
    {".bmp", {"BMP", false, wxBITMAP_TYPE_BMP, true}},
    {".png", {"PNG", false, wxBITMAP_TYPE_PNG, true}},
    {".jpg", {"JPEG", false, wxBITMAP_TYPE_JPEG, true}},
    {".jpeg", {"JPEG", false, wxBITMAP_TYPE_JPEG, true}},
    {".tga", {"TGA", false, wxBITMAP_TYPE_TGA, true}},
    {".tif", {"TIFF", false, wxBITMAP_TYPE_TIFF, true}},
    {".tiff", {"TIFF", false, wxBITMAP_TYPE_TIFF, true}},
    {".gif", {"GIF", false, wxBITMAP_TYPE_GIF, false}},
    {".pnm", {"PNM", false, wxBITMAP_TYPE_PNM, true}},
    {".ppm", {"PNM", false, wxBITMAP_TYPE_PNM, true}},
    {".pgm", {"PNM", false, wxBITMAP_TYPE_PNM, false}},
    {".pcx", {"PCX", false, wxBITMAP_TYPE_PCX, true}},
};

}  // namespace

image_format image_format_for(const std::string& file) {
  std::string extension = std::filesystem::path(native_path(file)).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& entry : formats)
    if (extension == entry.extension) return entry.format;
  throw image_error(file, extension.empty() ? "file name has no extension to tell its image format"
                                            : "unknown image format " + extension);
}

}  // namespace brismere
