#pragma once

#include <cstdint>

#include "engine/standard_emitter.h"

namespace brismere {

// Where the emitter moves in one step, in view units: from its place in the
// step before to its place in this one. A step's births are spread evenly
// along it by their index, so that a fast stroke draws a continuous trail.
// An emitter that stays where it is has both ends at its position, and its
// births are placed exactly as they always were.
struct step_segment {
  double from_x;
  double from_y;
  double to_x;
  double to_y;

  double length() const;
};

// The segment of the step `emitter.emission` is about to run: along the
// held place while a user holds the emitter (recording a path), else along
// the path, else none at the position.
step_segment segment_of_step(const standard_emitter& emitter);

// The births `rate_per_distance` adds for moving along `segment`, with what
// earlier steps owed of a whole particle; keeps the new remainder in
// `emission`. None (and nothing changes) at the default rate of 0.
std::uint64_t births_for_distance(const standard_emitter& emitter, const step_segment& segment,
                                  emission_state& emission);

}  // namespace brismere
