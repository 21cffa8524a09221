/*
 * Builds the atlas text piece by piece in a stream, without a JSON library. sprite_atlas_json
 * walks the frame indices once, taking each name and rectangle from the sheet layout, then closes
 * with the meta block; the small helpers above it make the strings and objects it joins. Names
 * pass through quoted, while the other values are numbers or fixed text.
 */
#include "frames/sprite_atlas.h"

#include <cmath>
#include <sstream>

namespace brismere {

namespace {

constexpr double steps_per_second = 60;

// JSON string text; names here are plain, but a sheet's file name may hold
// anything a file name can.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Plain char may be signed, so a UTF-8 byte such as 0xC3 could compare below 0x20; as unsigned
    // it passes through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string size_object(int w, int h) {
  return "{\"w\":" + std::to_string(w) + ",\"h\":" + std::to_string(h) + "}";
}

std::string rect_object(const sheet_rect& r) {
  return "{\"x\":" + std::to_string(r.x) + ",\"y\":" + std::to_string(r.y) +
         ",\"w\":" + std::to_string(r.w) + ",\"h\":" + std::to_string(r.h) + "}";
}

}  // namespace

std::string sprite_atlas_json(const sheet_layout& layout, const std::string& image_name,
                              int steps_per_frame, particle_blend blend) {
  // Rounded to whole milliseconds: 1 step gives 17 (from 16.67), 2 give 33 and 3 give 50.
  const long duration = std::lround(steps_per_frame * 1000.0 / steps_per_second);
  std::ostringstream out;
  out << "{\"frames\":{\n";
  for (int i = 0; i < layout.frames; ++i) {
    const sheet_rect whole{0, 0, layout.frame_width, layout.frame_height};
    out << "  " << quoted(frame_name(i)) << ":{\"frame\":" << rect_object(layout.frame(i))
        << ",\"rotated\":false,\"trimmed\":false,\"spriteSourceSize\":" << rect_object(whole)
        << ",\"sourceSize\":" << size_object(layout.frame_width, layout.frame_height)
        << ",\"duration\":" << duration << "}" << (i + 1 < layout.frames ? "," : "") << "\n";
  }
  out << "},\n\"meta\":{\"app\":\"Brismere\",\"image\":" << quoted(image_name)
      << ",\"size\":" << size_object(layout.sheet_width(), layout.sheet_height())
      << ",\"format\":\"RGBA8888\",\"scale\":\"1\""
      << (blend == particle_blend::additive ? ",\"blend\":\"add\"" : "") << "}}\n";
  return out.str();
}

}  // namespace brismere
