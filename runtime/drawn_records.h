#pragma once

#include <cstddef>
#include <vector>

#include "brismere/runtime.h"
#include "engine/particle_look.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"
#include "engine/updated_particles_sink.h"

namespace brismere {

// The records instance::drawn_particles shows, kept beside the emitter they
// are made from. A game that reads them after every step gets them made in
// the step, a block at a time while the block's particles are in the cache;
// a step that follows no read makes none, so a game that never reads (or
// stops) pays nothing, and the next read makes them in a pass of its own.
class drawn_records final : public updated_particles_sink {
 public:
  explicit drawn_records(const particle_look& look) : look_(look) {}

  // How the effect's particles are drawn; it never changes.
  const particle_look& look() const { return look_; }

  // One step of `emitter`, making the records when the last ones were read.
  void step(standard_emitter& emitter, random_generator& random);

  // The particles changed other than by step (a restart): the records no
  // longer show them.
  void forget() { current_ = false; }

  // The records of `live`, the emitter's particles: made now unless the
  // last step made them.
  drawn_particles_view of(const std::vector<particle>& live);

 private:
  void updated(const particle* first, std::size_t count, std::size_t index) override;

  particle_look look_;
  // Never shorter than the live particles the records show; what lies
  // beyond them is left over from more particles.
  std::vector<drawn_particle> records_;
  std::size_t count_ = 0;
  // records_ shows the particles as they stand.
  bool current_ = false;
  // The records were read since the last step.
  bool read_ = false;
};

}  // namespace brismere
