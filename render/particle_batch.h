#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/packed_color.h"
#include "engine/particle.h"
#include "engine/particle_look.h"
#include "render/fragment_counting_program.h"

namespace brismere {

// Draws particles as tinted, textured quads (turned and showing their
// flipbook picture as quad_of gives them), oldest first so that newer
// particles are painted over older ones, with one vertex array for the whole
// frame and one draw call per run of consecutive particles sharing a texture.
// Its arrays are kept from frame to frame: once they have grown to the
// largest particle count seen, drawing allocates nothing.
class particle_batch {
 public:
  // Needs the context current with the model-view matrix at the identity;
  // leaves that matrix, the current colour and the client arrays as it found
  // them, and the last particle's texture bound.
  // Draws particles[first] onwards, with the look of the effect they belong to.
  void draw(const std::vector<particle>& particles, const particle_look& look,
            std::size_t first = 0);

  // The same quads, untextured, each adding one level (1/255) to the red,
  // green and blue beneath it whatever its colour: what the overdraw counts.
  // Leaves the state as draw does.
  void draw_coverage(const std::vector<particle>& particles, const particle_look& look,
                     std::size_t first = 0);

  // Draws as draw does while `program` counts each fragment into the second
  // draw buffer, which starts from none: the picture and its coverage in one
  // pass.
  void draw_counted(const std::vector<particle>& particles, const particle_look& look,
                    const fragment_counting_program& program);

  // The heap its buffers hold, room included.
  std::size_t bytes_kept() const;

 private:
  // Interleaved so that one pass over the particles writes one stream.
  struct vertex {
    float x, y, z;
    float s, t;
    packed_color color;
  };

  struct texture_run {
    std::uint32_t texture;
    std::size_t first_quad;
    std::size_t quads;
  };

  // Once a burst has died away its vertices need not stay; the same rule as
  // the particle storage's, so the two shrink together.
  void give_back_spare_room(std::size_t quads);
  void fill(const std::vector<particle>& particles, const particle_look& look, std::size_t first);
  void extend_indices(std::size_t quads);
  // Fills the arrays with particles[first] onwards; false when there are none.
  bool prepare(const std::vector<particle>& particles, const particle_look& look,
               std::size_t first);
  // Hands the filled quads to OpenGL, with their colours or without, telling
  // `counting` each texture it binds.
  void submit(bool coloured, const fragment_counting_program* counting = nullptr);

  std::vector<vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<texture_run> runs_;
};

}  // namespace brismere
