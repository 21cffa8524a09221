#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/particle.h"
#include "engine/random_generator.h"
#include "engine/standard_emitter.h"

namespace brismere {

// Frames of an effect that repeat after `period` steps as if the effect had
// always been running: the last frame runs straight into the first.
//
// The births of one period, steps 1 to `period` after the start, are taken
// as the births of every period, so the picture at time t holds each of
// those particles at every age it would have in a run whose births repeat:
// t - b, t - b + period, t - b - period, ... for a particle born at b,
// whichever of those ages it lives to. A particle born near the end of the
// period thus carries over into the first frames. Each such age is the
// particle as one real run of the effect (from the start, with its own
// random generator) has it then: copy c of that run is kept at step t + c x
// period, and gives the particles of the period that are alive there. With
// a fixed lifespan, or a range, the frames are exactly periodic; they look
// like the running effect when the period covers the longest lifespan
// (otherwise one particle is seen at several ages at once). An effect whose
// emission changes over time (cycles, one-shots, a recorded path) repeats
// what its first period did.
class seamless_loop {
 public:
  // As many runs as this may be kept side by side; a period shorter than
  // the longest lifespan needs one more run for each period it falls short.
  static constexpr int most_runs = 64;

  // Empty when a loop of `period` steps, a frame every `every`, can be made
  // of an effect whose particles live up to `longest_life` steps; else why
  // not, worded for the user.
  static std::string fault(int period, int every, std::int32_t longest_life);

  // `start` and `random` as the loop starts from them (after any warm-up).
  // Throws std::runtime_error with fault()'s words.
  seamless_loop(const standard_emitter& start, const random_generator& random, int period,
                int every);

  // `every` steps on: the particles of the next frame, the oldest first,
  // as they are drawn. The first frame is `every` steps after the start.
  const std::vector<particle>& next_frame();

 private:
  struct run {
    standard_emitter effect;
    random_generator random;
    std::int64_t step = 0;
  };
  void gather(const run& copy);

  standard_emitter start_;
  random_generator start_random_;
  std::int64_t period_;
  int every_;
  std::int32_t longest_life_;
  std::int64_t time_ = 0;
  // By copy: copy c stands at step time + c x period.
  std::map<std::int64_t, run> runs_;
  std::vector<particle> frame_;
};

}  // namespace brismere
