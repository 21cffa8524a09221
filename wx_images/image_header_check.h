#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/bitmap.h>

namespace brismere {

// The largest image the layer decodes through the toolkit: 2048 x 2048
// pixels, 16 MiB as RGBA, far more than a particle texture needs. The
// toolkit fills what a damaged file lacks, so a file of a few hundred bytes
// can still make it decode this many pixels: about a tenth of a second.
constexpr std::uint64_t max_image_pixels = 2048ull * 2048;

// The toolkit's readers trust a file's header: they allocate width x height
// pixels before reading a single one (a 60-byte file can ask for gigabytes),
// and some index tables or divide with header values unchecked. This reads
// the header of each format the toolkit decodes, without decoding, and
// throws image_error naming `file` for: a size beyond max_image_pixels (for
// GIF the screen, or all frames together, since every frame is decoded) or,
// for BMP, TGA, PCX and PNM, which compress with runs at best, beyond 128
// pixels a byte of the file; a GIF frame whose LZW code size is not 2 to 8
// (the toolkit crashes on it) or whose blocks do not follow each other; a
// PNG chunk list that runs past the data; a PCX window that ends before it
// starts; a PNM header other than the plain layout, or without a usable
// maximum value; a BMP, TGA or PCX file too short to hold its fixed header.
// Other data too short to hold a header passes: the toolkit refuses it.
void check_image_header(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                        const std::string& file);

}  // namespace brismere
