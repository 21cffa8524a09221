#pragma once

#include <cstddef>
#include <cstdint>

namespace brismere {

// Layout facts of SGI image files (.rgb, .rgba, .bw, .sgi) shared by the
// reader and the writer. All numbers in the file are big-endian.
namespace sgi {

constexpr std::uint16_t magic = 474;
constexpr std::size_t header_bytes = 512;

// Field offsets within the header.
constexpr std::size_t storage_at = 2;    // 0 verbatim, 1 run-length encoded
constexpr std::size_t bpc_at = 3;        // bytes per sample: 1 or 2
constexpr std::size_t dimension_at = 4;  // 1 one row, 2 one channel, 3 several channels
constexpr std::size_t xsize_at = 6;
constexpr std::size_t ysize_at = 8;
constexpr std::size_t zsize_at = 10;     // channel count
constexpr std::size_t pixmin_at = 12;
constexpr std::size_t pixmax_at = 16;
constexpr std::size_t colormap_at = 104; // 0 for ordinary images

constexpr std::uint8_t verbatim = 0;
constexpr std::uint8_t run_length = 1;

// More channels than any picture carries; a larger count marks a damaged or
// hostile file.
constexpr int max_channels = 16;

}  // namespace sgi

}  // namespace brismere
