/*
 * Keeps drawable records matched to an emitter's particles, made block by block during a step or
 * in one pass on a read. A read raises a flag, the next step uses and clears it, so the step after
 * needs a new read.
 */
#include "runtime/drawn_records.h"

#include "engine/spare_room.h"
#include "runtime/drawn_record_writer.h"

namespace brismere {

void drawn_records::step(standard_emitter& emitter, random_generator& random) {
  emitter.step(random, read_ ? this : nullptr);
  // Must precede the clearing of read_: the records are current only if this step filled them.
  current_ = read_;
  read_ = false;
  count_ = emitter.particles.size();
  // The records give memory back as the particles do once a burst dies.
  if (too_much_room(records_.capacity(), count_)) {
    records_.resize(count_);
    records_.shrink_to_fit();
  }
}

void drawn_records::updated(const particle* first, std::size_t count, std::size_t index) {
  // Only grows; count_ hides any surplus.
  if (records_.size() < index + count) records_.resize(index + count);
  write_drawn_records(first, count, look_, records_.data() + index);
}

drawn_particles_view drawn_records::of(const std::vector<particle>& live) {
  read_ = true;
  if (!current_) {
    if (records_.size() < live.size()) records_.resize(live.size());
    write_drawn_records(live.data(), live.size(), look_, records_.data());
    count_ = live.size();
    current_ = true;
  }
  return {count_ == 0 ? nullptr : records_.data(), count_};
}

}  // namespace brismere
