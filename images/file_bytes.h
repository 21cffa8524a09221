#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brismere {

// Whole-file input and output for the image codecs, which work on bytes in
// memory. `name` is a file name as the program stores it (backslashes
// allowed); errors are image_error naming it.

// The largest file taken as an image: far beyond any texture or screenshot,
// small enough that reading it cannot exhaust memory.
constexpr std::uint64_t max_image_file_bytes = 512ull << 20;

std::vector<std::uint8_t> read_file_bytes(const std::string& name);

// Writes to a new temporary file in the target's folder and renames it over
// the target, so that a failed write leaves any existing file as it was.
void write_file_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes);

}  // namespace brismere
