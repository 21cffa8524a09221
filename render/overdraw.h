#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brismere {

// How many particles cover each pixel: what an effect costs to draw, pixel by
// pixel, whatever its particle count says. Coverage is drawn as one level a
// particle (1/255 of a channel, added: see particle_batch::draw_coverage and
// fragment_counting_program), so
// an 8-bit target counts up to 255 layers and a floating-point one exactly.

// The overdraw of the pixels that particles cover, gathered over one frame or
// many.
struct overdraw_figures {
  // Pixels that at least one particle covers.
  std::uint64_t covered = 0;
  // The particles over those pixels, all added.
  std::uint64_t layers = 0;
  std::uint32_t largest = 0;

  // Layers per covered pixel; 0 when nothing is covered.
  double mean() const;
  void add(const overdraw_figures& more);
};

// "Overdraw: mean 2.41, largest 17 (of the covered pixels)", or "Overdraw:
// no pixel covered". Full stops whatever the locale.
std::string overdraw_text(const overdraw_figures& figures);
// The mean alone, "2.41".
std::string overdraw_mean_text(const overdraw_figures& figures);

// The layers of each of `pixels` pixels of `floats_per_pixel` floats (the
// first, red, counts, as drawn); with `counts`, also writes each pixel's
// count there.
overdraw_figures count_overdraw(const float* drawn, std::size_t pixels,
                                std::size_t floats_per_pixel, std::uint32_t* counts = nullptr);

// The heat scale: a colour for each class of layers (1, 2-3, 4-7, 8-15, 16
// or more), black for none.
struct heat_class {
  std::uint32_t fewest;
  const char* label;
  std::uint8_t rgb[3];
};
inline constexpr heat_class heat_classes[] = {{1, "1", {40, 60, 200}},
                                              {2, "2-3", {0, 170, 170}},
                                              {4, "4-7", {60, 200, 40}},
                                              {8, "8-15", {250, 200, 0}},
                                              {16, "16+", {230, 30, 20}}};

// A picture of `counts` (rows bottom first, `width` a row) in the heat scale,
// as RGB bytes, with the scale's legend in its bottom left corner: a swatch
// and the label of each class.
void paint_heat(const std::uint32_t* counts, int width, int height, std::uint8_t* rgb);

// Reads the coverage just drawn into the current viewport (of the bound
// framebuffer) and paints it over with its heat picture; returns its
// figures. Leaves the OpenGL state as it found it.
overdraw_figures paint_heat_over_viewport();

}  // namespace brismere
