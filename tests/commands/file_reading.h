#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace brismere {

// The bytes of a file as they stand on disk ("" when it cannot be opened).
inline std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void put_file(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace brismere
