#include "brismere/runtime.h"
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
  state_->random = random_generator();
}

void instance::move_emitter(float x, float y) {
  state_->emitter.position.x = x;
  state_->emitter.position.y = y;
}

float instance::emitter_x() const { return state_->emitter.position.x; }

float instance::emitter_y() const { return state_->emitter.position.y; }

std::size_t instance::particle_count() const { return state_->emitter.particles.size(); }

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
