#include "brismere/runtime.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/random_generator.h"
#include "runtime/effect_data.h"

namespace brismere {

struct instance::state {
  effect source;
  standard_emitter emitter;
  // Starts where the editor's shared generator starts when it opens a file.
  random_generator random;
};

instance::instance(const effect& source)
    : state_(new state{source, source.data_->emitter, random_generator()}) {}

instance::~instance() = default;

instance::instance(const instance& other) : state_(new state(*other.state_)) {}

instance& instance::operator=(const instance& other) {
  if (this != &other) state_.reset(new state(*other.state_));
  return *this;
}

instance::instance(instance&& other) noexcept = default;
instance& instance::operator=(instance&& other) noexcept = default;

void instance::step() { state_->emitter.step(state_->random); }

void instance::restart() {
  state_->emitter.particles.clear();
  // A recorded path replays from its first place.
  state_->emitter.emission = emission_state{};
  state_->random = random_generator();
}

void instance::move_emitter(float x, float y) {
  state_->emitter.position.x = x;
  state_->emitter.position.y = y;
}

float instance::emitter_x() const { return state_->emitter.position.x; }

float instance::emitter_y() const { return state_->emitter.position.y; }

std::size_t instance::particle_count() const { return state_->emitter.particles.size(); }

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
// points, the rectangle, then colour and texture together.
void write_drawn(const particle& p, drawn_particle* out) {
  lanes4 edges;  // left, top, right, bottom
  std::memcpy(&edges, &p.sprite.left, sizeof edges);
  const lanes4 at{p.position.x, p.position.y, p.position.x, p.position.y};
  // The sums particle() makes, so that both give the same corners.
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

}  // namespace

std::size_t instance::read_particles(drawn_particle* out, std::size_t capacity,
                                     std::size_t first) const {
  const std::vector<brismere::particle>& live = state_->emitter.particles;
  if (first >= live.size()) return 0;
  const std::size_t count = std::min(capacity, live.size() - first);
  const brismere::particle* in = live.data() + first;
  for (std::size_t i = 0; i < count; ++i) write_drawn(in[i], out + i);
  return count;
}

particle_quad instance::particle(std::size_t index) const {
  const brismere::particle& p = state_->emitter.particles[index];
  // The same single-precision sums the editor's drawing makes, so the
  // corners are the editor's to the bit.
  return {p.position.x + p.sprite.left,
          p.position.y + p.sprite.top,
          p.position.x + p.sprite.right,
          p.position.y + p.sprite.bottom,
          {p.color.r, p.color.g, p.color.b, p.color.a},
          p.sprite.texture_id};
}

const effect& instance::source() const { return state_->source; }

}  // namespace brismere
