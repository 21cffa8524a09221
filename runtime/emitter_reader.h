#pragma once

#include <string>

#include "engine/standard_emitter.h"
#include "runtime/text_search.h"

namespace brismere {

// Reads the first "<standard_emitter>" block in [cursor, end) into a default
// emitter: every "key:" of the block up to its closing tag "<\standard_emitter>"
// is looked up, and its value is the first value of its kind after it. What is
// missing, damaged or unknown keeps its default, so any text gives a usable
// emitter; without the opening tag (empty, binary or foreign text) that is the
// default emitter and the cursor stays. Otherwise the cursor ends just after
// the block (just after the opening tag when the closing tag is missing).
//
// The texture is read as a name only (texture_id stays 0): whoever draws the
// emitter loads its image, from wherever it finds the name.
//
// An entry whose number its setting cannot take (too large for it, outside
// its range, a name it does not know) keeps the default; it is appended to
// `ignored_entries`, when given, as "key: value".
standard_emitter parse_standard_emitter(text_cursor& cursor, text_cursor end,
                                        std::vector<std::string>* ignored_entries = nullptr);

// The whole text of an emitter file. Throws std::runtime_error naming the
// file when it cannot be opened or read, or is too large to be one.
std::string read_emitter_file(const std::string& path);

// Reads a whole emitter file and parses it as above. Throws std::runtime_error
// naming the file when it cannot be opened or read, or holds no
// "<standard_emitter>" block (an empty, binary or unrelated file): such a file
// holds no emitter, and defaults made of it would replace the caller's. A
// block that is damaged is not an error.
standard_emitter read_standard_emitter(const std::string& path,
                                       std::vector<std::string>* ignored_entries = nullptr);

}  // namespace brismere
