// The emitter file parser over arbitrary bytes. It reads texture names only;
// no image is ever opened.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/emitter_reader.h"

using namespace brismere;

namespace {

// What every parse must give, whatever the text: a cursor inside the text,
// no texture loaded, and a colour map as its construction promises: a first
// point at key 0, then keys in order up to 1 (the first point's key, set to 0
// after sorting, may exceed a negative second key).
void check(const standard_emitter& emitter, text_cursor cursor, const std::string& text) {
  if (cursor < text.cbegin() || cursor > text.cend()) std::abort();
  if (emitter.texture_id != 0) std::abort();
  const auto& points = emitter.color_fun.points();
  if (points.empty() || points.front().key != 0) std::abort();
  if (points.size() != emitter.color_fun.slopes().size()) std::abort();
  for (std::size_t i = 1; i < points.size(); ++i)
    if (!(points[i].key <= 1) || (i > 1 && !(points[i - 1].key <= points[i].key))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  text_cursor cursor = text.cbegin();
  std::vector<std::string> ignored_entries;
  const standard_emitter emitter = parse_standard_emitter(cursor, text.cend(), &ignored_entries);
  check(emitter, cursor, text);
  return 0;
}
