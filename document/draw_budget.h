#pragma once

#include <chrono>
#include <cstddef>
#include <limits>

namespace brismere {

// Keeps the view's frames coming when an effect costs more to draw than the
// machine can afford. Drawing cost grows with the area the particles cover,
// and a long lifespan lets hundreds of thousands of them grow over the whole
// view: frames of minutes on any graphics hardware, with the editor frozen
// in between. Once a frame takes longer than frame_time, the next ones draw
// only the newest particles, as many as the measured rate fits in that time;
// the oldest, beneath all the others, are left out. Quick frames let the
// count grow back until every particle is drawn again. An effect the machine
// draws in time is never cut, nor is any frame cut below min_particles.
// Plain logic: the caller measures the frames.
class draw_budget {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  // Four frames a second: as for the simulation clock's steps, the rate
  // below which the editor stops answering promptly.
  static constexpr nanoseconds frame_time = std::chrono::milliseconds(250);
  // Far more than an effect that reads as a few sparks or a plume shows.
  static constexpr std::size_t min_particles = 1000;

  // How many of `live` particles the next frame draws: the newest.
  std::size_t particles_to_draw(std::size_t live) const { return live < limit_ ? live : limit_; }

  // A frame drew `drawn` particles in `time`.
  void frame_drawn(std::size_t drawn, nanoseconds time);

 private:
  static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();
  std::size_t limit_ = unlimited;
};

}  // namespace brismere
