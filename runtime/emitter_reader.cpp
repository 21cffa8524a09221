#include "runtime/emitter_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/default_emitter.h"
#include "runtime/color_map_reader.h"
#include "runtime/key_search.h"
#include "runtime/value_readers.h"

namespace brismere {

namespace {

// An emitter file is a few hundred bytes; this only keeps a wrongly chosen
// huge file from exhausting memory.
constexpr std::streamsize max_file_size = 16 * 1024 * 1024;

const text_pattern& opening_tag() {
  static const text_pattern pattern("<standard_emitter>");
  return pattern;
}

const text_pattern& closing_tag() {
  static const text_pattern pattern("<\\standard_emitter>");
  return pattern;
}

}  // namespace

standard_emitter parse_standard_emitter(text_cursor& cursor, text_cursor end) {
  standard_emitter emitter = make_default_emitter();
  text_match opening;
  if (!search_text(cursor, end, opening_tag(), opening)) return emitter;
  text_cursor at = opening.end;
  text_cursor block_limit = at;
  text_match closing;
  if (search_text(at, end, closing_tag(), closing)) block_limit = closing.end;

  search_memo memo;
  key_position key;
  while (find_key(at, block_limit, key)) {
    at = key.colon + 1;
    const std::string_view name(&*key.begin, static_cast<std::size_t>(key.colon - key.begin));
    if (name == "dir") {
      read_float(emitter.dir, at, block_limit, &memo);
    } else if (name == "g") {
      read_float(emitter.g, at, block_limit, &memo);
    } else if (name == "speed") {
      read_float(emitter.speed, at, block_limit, &memo);
    } else if (name == "emit_rate") {
      read_int(emitter.emit_rate, at, block_limit, &memo);
    } else if (name == "lifespan") {
      read_int(emitter.lifespan, at, block_limit, &memo);
    } else if (name == "texture_file") {
      // A key without a quoted name names the empty file; the last key counts.
      std::string file;
      read_quoted_string(file, at, block_limit, &memo);
      emitter.texture_file = std::move(file);
    } else if (name == "color_fun") {
      if (auto map = parse_color_map(at, block_limit, &memo)) emitter.color_fun = std::move(*map);
    }
  }
  cursor = block_limit;
  return emitter;
}

std::string read_emitter_file(const std::string& path) {
  errno = 0;
  std::ifstream in(path);
  if (!in)
    throw std::runtime_error("cannot open emitter file \"" + path + "\"" +
                             (errno ? std::string(": ") + std::strerror(errno) : std::string()));
  std::string text;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (static_cast<std::streamsize>(text.size()) > max_file_size)
      throw std::runtime_error("emitter file \"" + path + "\" is too large (over 16 MiB)");
  }
  if (in.bad()) throw std::runtime_error("cannot read emitter file \"" + path + "\"");
  return text;
}

standard_emitter read_standard_emitter(const std::string& path) {
  const std::string text = read_emitter_file(path);
  text_cursor cursor = text.cbegin();
  standard_emitter emitter = parse_standard_emitter(cursor, text.cend());
  // Only a block moves the cursor. Defaults made of some other file would
  // silently replace whatever emitter the caller had.
  if (cursor == text.cbegin())
    throw std::runtime_error("\"" + path + "\" holds no emitter: it has no \"<standard_emitter>\" block");
  return emitter;
}

}  // namespace brismere
