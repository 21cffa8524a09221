#include "document/draw_budget.h"

#include <algorithm>

namespace brismere {

namespace {

// The length of [low, high] within [from, to]; 0 for an empty or undefined
// span (a particle grown past the floats gives infinities, and their
// difference, not a number).
double overlap(double low, double high, double from, double to) {
  const double length = std::min(high, to) - std::max(low, from);
  return length > 0 ? length : 0;
}

}  // namespace

double draw_cost(const particle& p, const view_box& shown, double pixels_per_unit) {
  // A turned square covers about what it covers unturned: the estimate needs
  // no more.
  const double x = p.position.x;
  const double y = p.position.y;
  const double width = overlap(x + p.sprite.left, x + p.sprite.right, shown.left, shown.right);
  const double height = overlap(y + p.sprite.bottom, y + p.sprite.top, shown.bottom, shown.top);
  return width * height * pixels_per_unit * pixels_per_unit + draw_budget::pixels_per_particle;
}

draw_budget::drawn_part draw_budget::part_to_draw(const std::vector<particle>& particles,
                                                  const view_box& shown,
                                                  double pixels_per_unit) const {
  drawn_part part{particles.size(), 0};
  while (part.first > 0) {
    const double cost = draw_cost(particles[part.first - 1], shown, pixels_per_unit);
    if (part.cost + cost > allowance_) break;
    part.cost += cost;
    --part.first;
  }
  return part;
}

void draw_budget::frame_drawn(double cost, bool left_out, nanoseconds time) {
  if (time > frame_time) {
    // What the measured rate fills in a frame's time, a tenth less for the
    // part of a frame that does not shrink with the particles (clearing,
    // swapping).
    const double fit = cost * 0.9 * double(frame_time.count()) / double(time.count());
    allowance_ = std::max(least_allowance, std::min(allowance_, fit));
    return;
  }
  // Only a quick frame that used its whole allowance says that more would fit.
  if (left_out && time < frame_time / 2) allowance_ *= 2;
}

}  // namespace brismere
