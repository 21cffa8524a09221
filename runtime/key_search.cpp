/*
 * Passes over the text once, remembering where the current word began, until a colon ends it.
 */
#include "runtime/key_search.h"

namespace brismere {

namespace {

bool is_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

bool find_key(text_cursor from, text_cursor limit, key_position& key) {
  text_cursor run_begin = from;
  for (text_cursor at = from; at != limit; ++at) {
    if (*at == ':') {
      key = {run_begin, at};
      return true;
    }
    // In "max life:" the space moves the start, so the key is "life".
    if (is_white_space(*at)) run_begin = at + 1;
  }
  return false;
}

}  // namespace brismere
