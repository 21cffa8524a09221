#pragma once

#include <random>
#include <string>

namespace brismere {

// Texts for the emitter reader's tests and benchmark.

// What the writer gives for the default emitter: 17 lines, 258 bytes.
inline constexpr char default_emitter_file[] =
    "<standard_emitter>\n"
    "\n"
    "dir: 3.14159\n"
    "g: 0.05\n"
    "emit_rate: 2\n"
    "speed: 0.5\n"
    "texture_file: \"particle_images\\particle8.rgb\"\n"
    "color_fun:\n"
    "\n"
    "<color_map>\n"
    "0 :: ( 255 , 255 , 255 , 100 )\n"
    "0.3 :: ( 255 , 0 , 255 , 140 )\n"
    "1 :: ( 0 , 0 , 255 , 10 )\n"
    "<\\color_map>\n"
    "\n"
    "<\\standard_emitter>\n"
    "\n";

inline std::string block(const std::string& body) {
  return "<standard_emitter>\n" + body + "\n<\\standard_emitter>\n";
}

inline std::string with_crlf(const std::string& text) {
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// Large hostile texts: the shapes that make a backtracking search slow. The
// benchmark times 5 MB; the tests check results on 1 MB, where a quadratic
// search would still run for hours, at a cost a sanitizer build can bear.
constexpr std::size_t one_mb = 1024 * 1024;
constexpr std::size_t five_mb = 5 * one_mb;

inline std::string repeated(const std::string& piece, std::size_t size) {
  std::string text;
  text.reserve(size + piece.size());
  while (text.size() < size) text += piece;
  return text;
}

inline std::string random_bytes(unsigned seed, std::size_t size) {
  std::mt19937 random(seed);
  std::string text(size, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}

}  // namespace brismere
