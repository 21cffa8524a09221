#include "runtime/color_map_reader.h"

#include <vector>

#include "runtime/value_readers.h"

namespace brismere {

namespace {

const text_pattern& opening_tag() {
  static const text_pattern pattern("<color_map>");
  return pattern;
}

const text_pattern& closing_tag() {
  static const text_pattern pattern("<\\color_map>");
  return pattern;
}

bool read_point(color_point& point, text_cursor& cursor, text_cursor limit) {
  return read_float(point.key, cursor, limit) && read_float(point.color.r, cursor, limit) &&
         read_float(point.color.g, cursor, limit) && read_float(point.color.b, cursor, limit) &&
         read_float(point.color.a, cursor, limit);
}

}  // namespace

std::optional<color_map> parse_color_map(text_cursor& cursor, text_cursor limit,
                                         search_memo* memo) {
  text_match opening;
  if (!search_text(cursor, limit, opening_tag(), opening, memo)) return std::nullopt;
  text_cursor at = opening.end;
  text_cursor point_limit = at;
  text_match closing;
  if (search_text(at, limit, closing_tag(), closing, memo)) point_limit = closing.end;

  // The point reads need no memo: the last one fails at most once per block,
  // and the cursor then jumps to the block's end.
  std::vector<color_point> points;
  color_point point;
  while (points.size() < max_color_map_points && read_point(point, at, point_limit)) {
    points.push_back(point);
    point = color_point{};
  }
  cursor = point_limit;
  return color_map(std::move(points));
}

}  // namespace brismere
