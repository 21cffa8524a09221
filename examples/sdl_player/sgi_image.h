#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An SGI image (.rgb, .bw, .rgba) of one byte a sample, verbatim or
// run-length encoded, as RGBA pixels with the top row first: grey images
// give grey pixels, images without alpha are opaque.
struct rgba_image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Throws std::runtime_error naming the file and the fault.
rgba_image read_sgi_image(const std::string& path);
