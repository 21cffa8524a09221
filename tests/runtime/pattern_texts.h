#pragma once

#include <random>
#include <string>
#include <vector>

namespace brismere {

// Texts on which the file reader's own searches are compared with the regular
// expressions they stand for.

// Short texts drawn from `alphabet`, reproducible from `seed`.
inline std::vector<std::string> random_texts(const std::string& alphabet, unsigned seed,
                                             int count = 4000, int max_length = 30) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<int> length(0, max_length);
  std::vector<std::string> texts;
  for (int round = 0; round < count; ++round) {
    std::string text;
    for (int i = length(random); i > 0; --i) text += alphabet[pick(random)];
    texts.push_back(text);
  }
  return texts;
}

// Long runs that almost match, unclosed quotes and tags, line breaks, NUL,
// control and high bytes (non-ASCII digits in some code pages).
inline std::vector<std::string> hostile_texts() {
  const std::string high("\xb2\xb3\xb9\xbd\xd9\xe0\xff\x85", 8);
  std::vector<std::string> texts = {
      std::string(20000, '-'),
      std::string(20000, '.'),
      std::string(20000, '"'),
      std::string(20001, '"'),
      std::string(20000, '9'),
      "-" + std::string(20000, '0') + ".",
      std::string(20000, '0') + "e",
      std::string(20000, '0') + "e-",
      std::string(5000, 'e') + "1",
      "\"" + std::string(20000, 'x'),
      std::string(4000, '<') + "\\color_map",
      "<standard_emitter" + std::string(5000, '<') + "<standard_emitter>",
      std::string("1\0002", 3),
      std::string("\"\0\"", 3),
      high + "5" + high,
      "12\nabc", "abc\n12", "\n-3.5\n", "1.5\r\n", "\r\n7", "4\f", "\f.5",
      "-\n-", ".5e+", "5E+07", "-.e5", "1.e5", "1..5", "--5", "-.-5",
  };
  std::string mixed;
  for (int i = 0; i < 4000; ++i) mixed += "-.e+\"<" + high.substr(static_cast<std::size_t>(i % 8), 1);
  texts.push_back(mixed);
  return texts;
}

}  // namespace brismere
