/*
 * Draws a frame once into a two-layer offscreen target, handing the picture's rows to the caller
 * while the coverage rows are added up, band by band, into the returned figures.
 */
#include "render/counted_frame_target.h"

namespace brismere {

counted_frame_target::counted_frame_target(int width, int height)
    : target_(width, height, target_layers::picture_and_coverage) {}

overdraw_figures counted_frame_target::draw(const std::vector<particle>& particles,
                                            const particle_look& look, const view_box& zoom,
                                            const frame_background& background,
                                            particle_blend blend,
                                            const framebuffer_target::row_reader& read) {
  overdraw_figures figures;
  target_.capture(
      [&] {
        // This has to run inside capture: the projection is fitted to the current viewport, which
        // capture has just set to the target's size.
        draw_frame(particles, zoom, background, blend,
                   [&](const std::vector<particle>& drawn) {
                     batch_.draw_counted(drawn, look, program_);
                   });
      },
      read,
      [&figures, width = std::size_t(target_.width())](int, int rows, const float* layers) {
        figures.add(count_overdraw(layers, width * std::size_t(rows), 1));
      });
  return figures;
}

}  // namespace brismere
