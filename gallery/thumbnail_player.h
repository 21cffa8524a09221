#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "render/frame_drawing.h"
#include "render/particle_batch.h"

namespace brismere {

class framebuffer_target;

// Plays effects as small moving pictures, all of one size, each from its
// start as start_effect starts it (its seed, its prewarm) with a random
// sequence of its own; an effect that plays once starts again once it has
// played out, so that every picture keeps moving. Frames are drawn by the
// frame drawing the view and the exports share, at the default zoom, into
// one offscreen target. Every call needs the same context current, the one
// the effects' textures live in.
class thumbnail_player {
 public:
  // Pictures `side` pixels square over `background`. Throws
  // std::runtime_error when the offscreen target cannot be made.
  thumbnail_player(int side, const frame_background& background);
  ~thumbnail_player();

  int side() const { return side_; }

  // Adds an effect whose texture_id is its texture in the current context.
  void add(const standard_emitter& effect);
  std::size_t size() const { return effects_.size(); }

  // Runs every effect `steps` steps on.
  void advance(int steps);

  // The picture of effect `index` now: side x side RGB pixels, top row first.
  const std::vector<std::uint8_t>& draw(std::size_t index);

 private:
  struct playing {
    standard_emitter effect;
    random_generator random;
  };

  int side_;
  frame_background background_;
  std::vector<playing> effects_;
  std::unique_ptr<framebuffer_target> target_;
  particle_batch batch_;
  std::vector<std::uint8_t> rgba_;
  std::vector<std::uint8_t> rgb_;
};

}  // namespace brismere
