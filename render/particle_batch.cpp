#include "render/particle_batch.h"

#include <GL/gl.h>

#include "engine/spare_room.h"

namespace brismere {

namespace {

constexpr std::size_t vertices_per_quad = 4;
constexpr std::size_t indices_per_quad = 6;

}  // namespace

void particle_batch::give_back_spare_room(std::size_t quads) {
  if (too_much_room(vertices_.capacity() / vertices_per_quad, quads)) {
    vertices_.resize(quads * vertices_per_quad);
    vertices_.shrink_to_fit();
  }
  // The first quads' indices stay valid as they are.
  if (too_much_room(indices_.capacity() / indices_per_quad, quads)) {
    indices_.resize(quads * indices_per_quad);
    indices_.shrink_to_fit();
  }
  if (too_much_room(runs_.capacity(), quads)) {
    runs_.clear();
    runs_.shrink_to_fit();
  }
}

std::size_t particle_batch::bytes_kept() const {
  return vertices_.capacity() * sizeof(vertex) + indices_.capacity() * sizeof(std::uint32_t) +
         runs_.capacity() * sizeof(texture_run);
}

void particle_batch::fill(const std::vector<particle>& particles, std::size_t first) {
  vertices_.resize((particles.size() - first) * vertices_per_quad);
  runs_.clear();
  vertex* out = vertices_.data();
  for (std::size_t i = first; i < particles.size(); ++i) {
    const particle& p = particles[i];
    const sprite& quad = p.sprite;
    // The sums are the translation OpenGL would apply to each corner, in the
    // same single precision, so the corners land where a translated
    // model-view matrix would put them.
    const float left = p.position.x + quad.left;
    const float right = p.position.x + quad.right;
    const float top = p.position.y + quad.top;
    const float bottom = p.position.y + quad.bottom;
    const float z = p.position.z + quad.depth;
    // Corners in triangle-strip order; texture row t = 0 is the image's
    // bottom row, so the image stands upright.
    out[0] = {right, top, z, 1, 1, p.color};
    out[1] = {left, top, z, 0, 1, p.color};
    out[2] = {right, bottom, z, 1, 0, p.color};
    out[3] = {left, bottom, z, 0, 0, p.color};
    out += vertices_per_quad;

    if (runs_.empty() || runs_.back().texture != quad.texture_id) {
      runs_.push_back({quad.texture_id, i - first, 0});
    }
    ++runs_.back().quads;
  }
}

void particle_batch::extend_indices(std::size_t quads) {
  std::size_t have = indices_.size() / indices_per_quad;
  if (have >= quads) return;
  indices_.reserve(quads * indices_per_quad);
  for (; have < quads; ++have) {
    const auto first = static_cast<std::uint32_t>(have * vertices_per_quad);
    // The two triangles a strip of the four corners makes, corners in the
    // strip's order: both split the square along the same diagonal (top left
    // to bottom right), so edge pixels go to the same triangle.
    for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(first + corner);
  }
}

void particle_batch::draw(const std::vector<particle>& particles, std::size_t first) {
  const std::size_t quads = first < particles.size() ? particles.size() - first : 0;
  give_back_spare_room(quads);
  if (quads == 0) return;
  fill(particles, first);
  extend_indices(quads);

  // With a colour array enabled, drawing leaves the current colour undefined.
  glPushAttrib(GL_CURRENT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  const vertex* corners = vertices_.data();
  glVertexPointer(3, GL_FLOAT, sizeof(vertex), &corners->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &corners->s);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vertex), &corners->color);
  for (const texture_run& run : runs_) {
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * indices_per_quad),
                   GL_UNSIGNED_INT, indices_.data() + run.first_quad * indices_per_quad);
  }
  glPopClientAttrib();
  glPopAttrib();
}

}  // namespace brismere
