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

void particle_batch::fill(const std::vector<particle>& particles, const particle_look& look,
                          std::size_t first) {
  vertices_.resize((particles.size() - first) * vertices_per_quad);
  runs_.clear();
  vertex* out = vertices_.data();
  for (std::size_t i = first; i < particles.size(); ++i) {
    const particle& p = particles[i];
    // The corners are the ones the exports and the runtime's read-back give:
    // an unturned quad's are the sums a translated model-view matrix would
    // make, in the same single precision.
    const drawn_quad quad = quad_of(p, look);
    const float z = p.position.z + p.sprite.depth;
    out[0] = {quad.x[0], quad.y[0], z, quad.s_right, quad.t_top, p.color};
    out[1] = {quad.x[1], quad.y[1], z, quad.s_left, quad.t_top, p.color};
    out[2] = {quad.x[2], quad.y[2], z, quad.s_right, quad.t_bottom, p.color};
    out[3] = {quad.x[3], quad.y[3], z, quad.s_left, quad.t_bottom, p.color};
    out += vertices_per_quad;

    if (runs_.empty() || runs_.back().texture != p.sprite.texture_id) {
      runs_.push_back({p.sprite.texture_id, i - first, 0});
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

bool particle_batch::prepare(const std::vector<particle>& particles, const particle_look& look,
                             std::size_t first) {
  const std::size_t quads = first < particles.size() ? particles.size() - first : 0;
  give_back_spare_room(quads);
  if (quads == 0) return false;
  fill(particles, look, first);
  extend_indices(quads);
  return true;
}

void particle_batch::draw(const std::vector<particle>& particles, const particle_look& look,
                          std::size_t first) {
  if (prepare(particles, look, first)) submit(true);
}

void particle_batch::draw_coverage(const std::vector<particle>& particles,
                                   const particle_look& look, std::size_t first) {
  if (!prepare(particles, look, first)) return;
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  constexpr float one_level = 1.0f / 255.0f;
  glColor4f(one_level, one_level, one_level, 1.0f);
  submit(false);
  glPopAttrib();
}

void particle_batch::draw_counted(const std::vector<particle>& particles,
                                  const particle_look& look,
                                  const fragment_counting_program& program) {
  // Begun before the particles are looked at: a frame without any must
  // count none, not whatever its background's clear left in the layer.
  const fragment_counting_program::counting counting(program);
  if (prepare(particles, look, 0)) submit(true, &program);
}

void particle_batch::submit(bool coloured, const fragment_counting_program* counting) {
  // With a colour array enabled, drawing leaves the current colour undefined.
  glPushAttrib(GL_CURRENT_BIT);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if (coloured) glEnableClientState(GL_COLOR_ARRAY);
  const vertex* corners = vertices_.data();
  glVertexPointer(3, GL_FLOAT, sizeof(vertex), &corners->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(vertex), &corners->s);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(vertex), &corners->color);
  for (const texture_run& run : runs_) {
    if (coloured) glBindTexture(GL_TEXTURE_2D, run.texture);
    if (counting) counting->follow_bound_texture();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * indices_per_quad),
                   GL_UNSIGNED_INT, indices_.data() + run.first_quad * indices_per_quad);
  }
  glPopClientAttrib();
  glPopAttrib();
}

}  // namespace brismere
