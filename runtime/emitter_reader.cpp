#include "runtime/emitter_reader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "engine/default_emitter.h"
#include "engine/setting_table.h"
#include "runtime/color_map_reader.h"
#include "runtime/key_search.h"
#include "runtime/numeric_entry.h"
#include "runtime/path_reader.h"
#include "runtime/size_map_reader.h"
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

// The value of a numeric setting's entry, as the text after its key holds it:
// the first number of the setting's kind (a quoted name for a choice). A
// number the setting cannot take (too large for it, outside its range, not
// one of its names) leaves the setting as it was; the entry is then described
// for the one who reads the file. A key without any value changes nothing.
std::optional<std::string> read_setting(const setting_row& row, emitter_settings& emitter,
                                        text_cursor& at, text_cursor limit, search_memo& memo) {
  std::string text;
  std::optional<double> value;
  if (row.kind == setting_kind::choice) {
    if (!read_quoted_string(text, at, limit, &memo)) return std::nullopt;
    for (std::size_t i = 0; i < row.choices.size(); ++i) {
      if (text == row.choices[i]) value = double(i);
    }
    text = '"' + text + '"';
  } else if (row.kind == setting_kind::real) {
    if (!read_float_text(text, at, limit, &memo)) return std::nullopt;
    if (const std::optional<float> number = float_in_text(text)) value = *number;
  } else {
    if (!read_int_text(text, at, limit, &memo)) return std::nullopt;
    if (const std::optional<long long> number = whole_in_text(text)) value = double(*number);
  }
  if (value && accepts(row, *value)) {
    row.set(emitter, value);
    return std::nullopt;
  }
  return std::string(row.key) + ": " + text;
}

}  // namespace

standard_emitter parse_standard_emitter(text_cursor& cursor, text_cursor end,
                                        std::vector<std::string>* ignored_entries) {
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
    const setting_row* row = find_setting(name);
    if (!row) continue;
    switch (row->kind) {
      case setting_kind::texture: {
        // A key without a quoted name names the empty file; the last key counts.
        std::string file;
        read_quoted_string(file, at, block_limit, &memo);
        emitter.texture_file = std::move(file);
        break;
      }
      case setting_kind::colours:
        if (auto map = parse_color_map(at, block_limit, &memo)) emitter.color_fun = std::move(*map);
        break;
      case setting_kind::sizes:
        if (auto sizes = parse_size_map(at, block_limit, &memo)) emitter.size_fun = std::move(*sizes);
        break;
      case setting_kind::path:
        if (auto block = parse_path(at, block_limit, &memo)) {
          emitter.path = std::move(block->path);
          if (block->too_long && ignored_entries) {
            ignored_entries->push_back(std::string(row->key) + ": a path of more than " +
                                       std::to_string(max_path_points) +
                                       " steps, the longest accepted");
          }
          if (block->out_of_range && ignored_entries) {
            ignored_entries->push_back(std::string(row->key) +
                                       ": a place beyond 100000 view units or not a number");
          }
          if (block->unordered_steps && ignored_entries) {
            ignored_entries->push_back(std::string(row->key) +
                                       ": steps that are not whole or do not rise from 0");
          }
        }
        break;
      default:
        if (const std::optional<std::string> fault = read_setting(*row, emitter, at, block_limit, memo);
            fault && ignored_entries) {
          ignored_entries->push_back(*fault);
        }
        break;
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

standard_emitter read_standard_emitter(const std::string& path,
                                       std::vector<std::string>* ignored_entries) {
  const std::string text = read_emitter_file(path);
  text_cursor cursor = text.cbegin();
  standard_emitter emitter = parse_standard_emitter(cursor, text.cend(), ignored_entries);
  // Only a block moves the cursor. Defaults made of some other file would
  // silently replace whatever emitter the caller had.
  if (cursor == text.cbegin())
    throw std::runtime_error("\"" + path + "\" holds no emitter: it has no \"<standard_emitter>\" block");
  return emitter;
}

}  // namespace brismere
