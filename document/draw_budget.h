#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/particle.h"
#include "engine/view_box.h"

namespace brismere {

// Keeps the view's frames coming when an effect costs more to draw than the
// machine can afford. Drawing costs what the particles cover: a renderer in
// software (or a weak graphics chip) fills each pixel of each particle, and a
// long lifespan lets thousands of particles grow over the whole view, each as
// costly as a full-screen picture. So the budget counts pixels, not
// particles: every particle costs the part of the picture it covers plus a
// little for its corners, and a frame draws the newest particles whose costs
// fit its allowance, leaving out the oldest, beneath all the others.
//
// The allowance follows the frames as measured by the caller, swap included:
// a frame that took longer than frame_time shrinks it to what the measured
// rate fills in that time; a quick frame that had to leave particles out
// doubles it. It starts at what slow software rendering fills in a fraction
// of frame_time, so that no frame, the first ones included, takes much more
// than frame_time, whatever the particles' sizes. Plain logic.
class draw_budget {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  // Four frames a second: as for the simulation clock's steps, the rate
  // below which the editor stops answering promptly.
  static constexpr nanoseconds frame_time = std::chrono::milliseconds(250);
  // What a particle costs beyond the pixels it covers (its corners and set-
  // up), counted as pixels.
  static constexpr double pixels_per_particle = 8;
  // The allowance before any frame has been measured: about thirteen full
  // views of 640x480, which llvmpipe on two cores fills in a tenth of a
  // second when they are free and in under a second at a load of 12
  // (measured: 5 million pixels a second); quick frames double it. And the
  // least it ever falls to: a third of a full view.
  static constexpr double first_allowance = 4e6;
  static constexpr double least_allowance = 1e5;

  // The part of a frame's particles drawn: particles[first] onwards.
  struct drawn_part {
    std::size_t first = 0;
    // In pixels, as the allowance counts them.
    double cost = 0;
  };

  // The newest of `particles` (the newest last) that the next frame can
  // afford, on a picture that shows `shown` of the scene at
  // `pixels_per_unit`.
  drawn_part part_to_draw(const std::vector<particle>& particles, const view_box& shown,
                          double pixels_per_unit) const;

  // A frame drew particles costing `cost` in `time`; `left_out` says whether
  // it had to leave any out.
  void frame_drawn(double cost, bool left_out, nanoseconds time);

  double allowance() const { return allowance_; }

 private:
  double allowance_ = first_allowance;
};

// The pixels of a picture showing `shown` at `pixels_per_unit` that the
// particle's square covers (before any turn), plus its corners' share: what
// drawing it costs.
double draw_cost(const particle& p, const view_box& shown, double pixels_per_unit);

}  // namespace brismere
