#include "document/draw_budget.h"

#include <algorithm>

namespace brismere {

void draw_budget::frame_drawn(std::size_t drawn, nanoseconds time) {
  if (time > frame_time) {
    // As many as fit at the rate this frame drew, a tenth less for the part
    // of a frame that does not shrink with the count (clearing, swapping).
    const double fit = double(drawn) * 0.9 * double(frame_time.count()) / double(time.count());
    limit_ = std::max(min_particles, std::size_t(fit));
    return;
  }
  // Only a frame that used its whole allowance says whether more would fit.
  if (limit_ == unlimited || drawn < limit_ || time >= frame_time / 2) return;
  limit_ = limit_ > unlimited / 2 ? unlimited : limit_ * 2;
}

}  // namespace brismere
