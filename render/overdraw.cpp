/*
 * Turns a frame in which each particle added 1/255 into layer counts, figures and a heat picture.
 * paint_heat_over_viewport runs the whole chain: it reads the viewport back as floats,
 * count_overdraw makes counts and figures from them, paint_heat colours the counts, and the result
 * is written over the same pixels. Rows stay bottom first throughout, as OpenGL orders them; only
 * fill flips them, because the legend is laid out from the top.
 */
#include "render/overdraw.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstring>
#include <iterator>
#include <vector>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace brismere {

double overdraw_figures::mean() const {
  return covered == 0 ? 0.0 : double(layers) / double(covered);
}

// Sums are kept instead of means so that frames weigh by their covered pixels: 20 layers on 10
// pixels and 30 on 30 give 50 / 40 = 1.25, not the 1.5 between their means.
void overdraw_figures::add(const overdraw_figures& more) {
  covered += more.covered;
  layers += more.layers;
  largest = std::max(largest, more.largest);
}

std::string overdraw_mean_text(const overdraw_figures& figures) {
  // to_chars ignores the locale.
  char text[32];
  // The longest result, 20 digits, a point and two decimals, fits in 32 characters. to_chars
  // writes no terminator, so the string's end comes from written.ptr.
  const auto written =
      std::to_chars(text, text + sizeof text, figures.mean(), std::chars_format::fixed, 2);
  return std::string(text, written.ptr);
}

std::string overdraw_text(const overdraw_figures& figures) {
  if (figures.covered == 0) return "Overdraw: no pixel covered";
  return "Overdraw: mean " + overdraw_mean_text(figures) + ", largest " +
         std::to_string(figures.largest) + " (of the covered pixels)";
}

overdraw_figures count_overdraw(const float* drawn, std::size_t pixels,
                                std::size_t floats_per_pixel, std::uint32_t* counts) {
  overdraw_figures figures;
  for (std::size_t i = 0; i < pixels; ++i) {
    // Rounding to the nearest level absorbs float error: 2.9999 counts as 3, and anything below
    // 0.5 as none.
    const float level = drawn[i * floats_per_pixel] * 255.0f;
    // NaN, which adding ones never leaves, counts as nothing.
    const auto layers = level >= 0.5f ? std::uint32_t(std::lround(level)) : 0u;
    // Stored before the skip below, so that uncovered pixels get their 0 too.
    if (counts) counts[i] = layers;
    if (layers == 0) continue;
    ++figures.covered;
    figures.layers += layers;
    figures.largest = std::max(figures.largest, layers);
  }
  return figures;
}

namespace {

// The last class reached wins, so heat_classes must stay in ascending order of `fewest`: 5 layers
// pass 1, 2 and 4 but not 8, and take the colour of 4-7.
const std::uint8_t* heat_of(std::uint32_t layers) {
  static const std::uint8_t none[3] = {0, 0, 0};
  const std::uint8_t* rgb = none;
  for (const heat_class& c : heat_classes)
    if (layers >= c.fewest) rgb = c.rgb;
  return rgb;
}

// Glyphs of 3 x 5 pixels, top row first, a bit a pixel from the left: what
// the legend's labels need.
struct glyph {
  char character;
  std::uint8_t rows[5];
};
constexpr glyph glyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}},
    {'3', {7, 1, 7, 1, 7}}, {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}},
    {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 1, 1}}, {'8', {7, 5, 7, 5, 7}},
    {'9', {7, 5, 7, 1, 7}}, {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}},
};

constexpr int scale = 2;
constexpr int margin = 6;
constexpr int swatch = 10;
constexpr int line = 16;

// Fills a rectangle given from the picture's top left, clipped to it.
void fill(std::uint8_t* rgb, int width, int height, int left, int top, int w, int h,
          const std::uint8_t* colour) {
  // Clipping matters in a low picture: at a height of 50 the legend starts at -36 and its upper
  // classes are cut off.
  for (int y = std::max(0, top); y < std::min(height, top + h); ++y)
    for (int x = std::max(0, left); x < std::min(width, left + w); ++x)
      std::memcpy(rgb + (std::size_t(height - 1 - y) * width + x) * 3, colour, 3);
}

void write_label(std::uint8_t* rgb, int width, int height, int left, int top, const char* text) {
  static const std::uint8_t white[3] = {255, 255, 255};
  // The step is three columns and a gap, times scale. It sits in the loop header so that a
  // character without a glyph still leaves its blank.
  for (; *text; ++text, left += 4 * scale) {
    const glyph* g = std::find_if(std::begin(glyphs), std::end(glyphs),
                                  [c = *text](const glyph& each) { return each.character == c; });
    if (g == std::end(glyphs)) continue;
    for (int row = 0; row < 5; ++row)
      for (int column = 0; column < 3; ++column)
        if (g->rows[row] & (4 >> column))
          fill(rgb, width, height, left + column * scale, top + row * scale, scale, scale, white);
  }
}

}  // namespace

void paint_heat(const std::uint32_t* counts, int width, int height, std::uint8_t* rgb) {
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  for (std::size_t i = 0; i < pixels; ++i) std::memcpy(rgb + i * 3, heat_of(counts[i]), 3);
  // The legend, bottom up from the picture's bottom left corner, on a dark
  // ground so that it reads over any heat.
  static const std::uint8_t ground[3] = {20, 20, 20};
  const int classes = int(std::size(heat_classes));
  const int legend_top = height - margin - classes * line;
  // The ground's width allows for labels of five characters.
  fill(rgb, width, height, margin - 3, legend_top - 3, swatch + 4 + 5 * 4 * scale + 6,
       classes * line + 3, ground);
  for (int i = 0; i < classes; ++i) {
    const int top = legend_top + i * line;
    fill(rgb, width, height, margin, top, swatch, swatch, heat_classes[i].rgb);
    write_label(rgb, width, height, margin + swatch + 4, top, heat_classes[i].label);
  }
}

overdraw_figures paint_heat_over_viewport() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int width = viewport[2], height = viewport[3];
  // An empty viewport gives zero figures, and nothing is read or painted.
  if (width <= 0 || height <= 0) return {};
  const std::size_t pixels = std::size_t(width) * std::size_t(height);
  std::vector<float> drawn(pixels * 4);
  std::vector<std::uint32_t> counts(pixels);
  std::vector<std::uint8_t> heat(pixels * 3);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // GL_CURRENT_BIT also saves the raster position, which glWindowPos2i moves.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Heat rows are packed tight: at a width of 5 they take 15 bytes, and the default alignment of 4
  // would step 16, skewing the picture and reading past the buffer.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glReadPixels(viewport[0], viewport[1], width, height, GL_RGBA, GL_FLOAT, drawn.data());
  const overdraw_figures figures = count_overdraw(drawn.data(), pixels, 4, counts.data());
  paint_heat(counts.data(), width, height, heat.data());
  // Written as they are: no texture, blend or depth test touches them.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  // Window coordinates bypass the matrices, so the picture lands on the pixels it was read from
  // whatever the projection.
  glWindowPos2i(viewport[0], viewport[1]);
  glDrawPixels(width, height, GL_RGB, GL_UNSIGNED_BYTE, heat.data());
  glPopAttrib();
  glPopClientAttrib();
  return figures;
}

}  // namespace brismere
