#include "runtime/drawn_record_writer.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brismere {

namespace {

typedef float lanes4 __attribute__((vector_size(16)));

static_assert(sizeof(drawn_particle) == 56 && offsetof(drawn_particle, uv) == 32 &&
                  offsetof(drawn_particle, color) == 48 && offsetof(drawn_particle, texture) == 52,
              "the record is corners, texture rectangle, colour and texture, without gaps");
static_assert(offsetof(sprite, top) == offsetof(sprite, left) + 4 &&
                  offsetof(sprite, right) == offsetof(sprite, top) + 4 &&
                  offsetof(sprite, bottom) == offsetof(sprite, right) + 4,
              "the edges follow each other: left, top, right, bottom");

// One record in four 16-byte stores, the fewest its 56 bytes allow (a
// store a cycle is what bounds this copy): the corners as two pairs of
// points, the rectangle, then colour and texture together. Only for a
// particle quad_of leaves unturned and whole: its corners are the same
// single-precision sums quad_of makes, and its rectangle the whole texture.
void write_unturned(const particle& p, drawn_particle* out) {
  lanes4 edges;  // left, top, right, bottom
  std::memcpy(&edges, &p.sprite.left, sizeof edges);
  const lanes4 at{p.position.x, p.position.y, p.position.x, p.position.y};
  const lanes4 top_left_top_right = __builtin_shufflevector(edges, edges, 0, 1, 2, 1) + at;
  const lanes4 bottom_right_bottom_left = __builtin_shufflevector(edges, edges, 2, 3, 0, 3) + at;
  const lanes4 whole_texture{0, 0, 1, 1};
  struct {
    packed_color color;
    std::uint32_t texture;
  } const color_texture{p.color, p.sprite.texture_id};
  auto* bytes = reinterpret_cast<unsigned char*>(out);
  std::memcpy(bytes, &top_left_top_right, 16);
  std::memcpy(bytes + 16, &bottom_right_bottom_left, 16);
  std::memcpy(bytes + 32, &whole_texture, 16);
  std::memcpy(bytes + 48, &color_texture, 8);
}

// Any particle, as quad_of draws it. Its corners come in strip order (top
// right, top left, bottom right, bottom left) and its rows count up from the
// image's bottom; the record goes round the quad from the top left and
// counts rows down from the top.
void write_drawn(const particle& p, const particle_look& look, drawn_particle* out) {
  const drawn_quad quad = quad_of(p, look);
  for (int corner = 0; corner < 4; ++corner) {
    static constexpr int from_strip[4] = {1, 0, 2, 3};
    out->corners[corner] = {quad.x[from_strip[corner]], quad.y[from_strip[corner]]};
  }
  out->uv = {quad.s_left, 1.0f - quad.t_top, quad.s_right, 1.0f - quad.t_bottom};
  out->color = {p.color.r, p.color.g, p.color.b, p.color.a};
  out->texture = p.sprite.texture_id;
}

}  // namespace

void write_drawn_records(const particle* in, std::size_t count, const particle_look& look,
                         drawn_particle* out) {
  // Without align or a flipbook, a particle without rotation is an upright
  // square showing the whole texture: most effects' particles all are.
  if (look.align || look.pictures > 1) {
    for (std::size_t i = 0; i < count; ++i) write_drawn(in[i], look, out + i);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      if (in[i].rotation == 0) {
        write_unturned(in[i], out + i);
      } else {
        write_drawn(in[i], look, out + i);
      }
    }
  }
}

}  // namespace brismere
