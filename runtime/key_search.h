#pragma once

#include "runtime/text_search.h"

namespace brismere {

// Where a key of the emitter block stands: the key is [begin, colon), the
// non-white-space characters directly in front of the colon.
struct key_position {
  text_cursor begin;
  text_cursor colon;
};

// Finds the first key in [from, limit): the leftmost run of non-white-space
// characters that reaches a colon, ending at that colon. This is what the
// search "(\S*?):" finds, but in one pass: the regex retries the rest of a
// long word from every one of its characters, which is quadratic and makes
// the engine give up on a word of a hundred kilobytes. In a:b: the key is "a"
// (and the next search from after its colon finds "b"), as with the lazy
// pattern. White space is the six ASCII space characters, as "\S" has it in
// the classic locale.
bool find_key(text_cursor from, text_cursor limit, key_position& key);

}  // namespace brismere
