#pragma once

#include <random>
#include <string>

// Texts for the emitter reader's tests and benchmark.

inline std::string block(const std::string& body) {
  return "<standard_emitter>\n" + body + "\n<\\standard_emitter>\n";
}

inline std::string with_crlf(const std::string& text) {
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// Large hostile texts: the shapes that make a backtracking search slow.
constexpr std::size_t five_mb = 5 * 1024 * 1024;

inline std::string repeated(const std::string& piece) {
  std::string text;
  text.reserve(five_mb + piece.size());
  while (text.size() < five_mb) text += piece;
  return text;
}

inline std::string random_bytes(unsigned seed) {
  std::mt19937 random(seed);
  std::string text(five_mb, '\0');
  for (char& c : text) c = static_cast<char>(random());
  return text;
}
