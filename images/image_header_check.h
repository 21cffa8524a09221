#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/bitmap.h>

// The largest image the layer decodes: 8192 x 8192 pixels, more than any
// texture or screenshot of this program.
constexpr std::uint64_t max_image_pixels = 8192ull * 8192;

// The toolkit's readers trust a file's header: they allocate width x height
// pixels before reading a single one (a 60-byte file can ask for gigabytes),
// and the PNM reader divides by the header's maximum sample value. This reads
// the header of each format the toolkit decodes, without decoding, and
// throws image_error naming `file` for a size beyond max_image_pixels, a
// PCX window whose end lies before its start, or a PNM header without a
// usable maximum value. Data too short to hold a header passes: the
// toolkit refuses it.
void check_image_header(const std::uint8_t* data, std::size_t size, wxBitmapType type,
                        const std::string& file);
