#include "runtime/point_block_reader.h"

#include "runtime/value_readers.h"

namespace brismere {

std::optional<std::vector<float>> parse_point_block(text_cursor& cursor, text_cursor limit,
                                                    const text_pattern& opening,
                                                    const text_pattern& closing,
                                                    std::size_t numbers,
                                                    std::size_t most_points,
                                                    search_memo* memo) {
  text_match opening_match;
  if (!search_text(cursor, limit, opening, opening_match, memo)) return std::nullopt;
  text_cursor at = opening_match.end;
  text_cursor point_limit = at;
  text_match closing_match;
  if (search_text(at, limit, closing, closing_match, memo)) point_limit = closing_match.end;

  // The number reads need no memo: the last one fails at most once per
  // block, and the cursor then jumps to the block's end.
  std::vector<float> values;
  std::vector<float> point(numbers);
  for (std::size_t points = 0; points < most_points; ++points) {
    std::size_t read = 0;
    while (read < numbers && read_float(point[read], at, point_limit)) ++read;
    if (read < numbers) break;
    values.insert(values.end(), point.begin(), point.end());
  }
  cursor = point_limit;
  return values;
}

}  // namespace brismere
