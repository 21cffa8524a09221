#pragma once

#include <optional>

#include "engine/emitter_path.h"
#include "runtime/text_search.h"

namespace brismere {

// What the "<path>" block after "path_fun:" held.
struct path_block {
  emitter_path path;
  // The block held more than max_path_points places: the path is refused
  // (left empty) rather than cut, which would replay another motion.
  bool too_long = false;
  // A place was beyond what a position takes (see furthest_path_place) or
  // not a number: the path is refused.
  bool out_of_range = false;
  // A key's step was not a whole number, or the steps did not rise from 0:
  // the path is refused.
  bool unordered_steps = false;
};

// The furthest a place may stand from the position, in view units, as far
// as the position itself may stand from the middle of the view.
inline constexpr float furthest_path_place = 1e5f;

// Reads the first "<path>" block in [cursor, limit) as the colour map's
// reader reads its block (point_block_reader.h): every complete pair of
// numbers (x, y) up to "<\path>" is one step's place. Without one, the
// first "<path_keys>" block, a simplified path: every three numbers
// (step, x, y) up to "<\path_keys>" a place the path passes at that step,
// straight lines between (path_keys.h). Nothing, and the cursor stays,
// without an opening tag.
std::optional<path_block> parse_path(text_cursor& cursor, text_cursor limit,
                                     search_memo* memo = nullptr);

}  // namespace brismere
