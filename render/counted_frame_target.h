#pragma once

#include <vector>

#include "engine/emitter_settings.h"
#include "engine/particle.h"
#include "engine/particle_look.h"
#include "engine/view_box.h"
#include "render/fragment_counting_program.h"
#include "render/frame_drawing.h"
#include "render/framebuffer_target.h"
#include "render/overdraw.h"
#include "render/particle_batch.h"

namespace brismere {

// An offscreen target that draws frames as the view draws them and counts
// their overdraw in the same pass: each particle is drawn once, for the
// picture and its coverage together. Create, use and destroy it with the
// same context current, the one the particles' textures live in.
class counted_frame_target {
 public:
  // Throws std::runtime_error as framebuffer_target does, or when the
  // renderer cannot count fragments.
  counted_frame_target(int width, int height);

  // Draws `particles` with `look` as draw_frame does, hands the picture to
  // `read` as framebuffer_target::capture does, and returns how many
  // particles cover each of its pixels.
  overdraw_figures draw(const std::vector<particle>& particles, const particle_look& look,
                        const view_box& zoom, const frame_background& background,
                        particle_blend blend, const framebuffer_target::row_reader& read);

 private:
  framebuffer_target target_;
  fragment_counting_program program_;
  particle_batch batch_;
};

}  // namespace brismere
