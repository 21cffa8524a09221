/*
 * Chooses the view that an export's frames are drawn in. To fit one, a copy of the effect is run
 * through the warm-up and the steps between frames without drawing, and the corners of the
 * particles' quads are gathered into a single bounding box, which is then widened by the margin. A
 * fit that yields nothing falls back to the effect's own zoom.
 */
#include "frames/effect_fit.h"

#include <algorithm>
#include <limits>

#include "engine/particle_look.h"
#include "engine/random_generator.h"

namespace brismere {

namespace {

// Quads of no size (particles of size 0) still need a view with an area.
constexpr double least_extent = 0.01;

// Starts inside out, so the first corner taken replaces both bounds of each axis.
struct extent {
  double left = std::numeric_limits<double>::infinity();
  double right = -std::numeric_limits<double>::infinity();
  double bottom = std::numeric_limits<double>::infinity();
  double top = -std::numeric_limits<double>::infinity();

  bool empty() const { return !(left <= right); }
  void take(double x, double y) {
    // std::min and std::max keep their first argument when a comparison is false, so a corner that
    // is NaN leaves the bounds as they were.
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
  }
};

// Widens [low, high] by the margin on both sides, to at least least_extent.
void widen(double& low, double& high) {
  // An extent from 0 to 10 grows to 11 and becomes -0.5 to 10.5; one of no length becomes 0.01
  // long around its point.
  const double grown = std::max((high - low) * (1 + 2 * fit_margin), least_extent);
  const double middle = (low + high) / 2;
  low = middle - grown / 2;
  high = middle + grown / 2;
}

}  // namespace

std::optional<view_box> fitted_to_effect(const standard_emitter& effect,
                                         const frame_export_settings& settings) {
  standard_emitter run = effect;
  random_generator random;
  start_effect(run, random);
  const int warmup = warmup_steps(settings, effect);
  extent seen;
  for (int frame = 0; frame < settings.frames; ++frame) {
    // With a warm-up of 120 and a frame every 2 steps, the first frame takes 122 steps and each
    // later one 2.
    for (int i = steps_to_frame(settings, warmup, frame); i > 0; --i) run.step(random);
    const particle_look look = look_of(run);
    for (const particle& p : run.particles) {
      const drawn_quad quad = quad_of(p, look);
      for (int corner = 0; corner < 4; ++corner) seen.take(quad.x[corner], quad.y[corner]);
    }
  }
  // Corners that are not numbers (a file may ask for absurd values) make
  // no view.
  if (seen.empty() || !(seen.right - seen.left < std::numeric_limits<double>::infinity()) ||
      !(seen.top - seen.bottom < std::numeric_limits<double>::infinity()))
    return std::nullopt;
  view_box box{seen.left, seen.right, seen.bottom, seen.top};
  widen(box.left, box.right);
  widen(box.bottom, box.top);
  return box;
}

view_box export_view(const standard_emitter& effect, const frame_export_settings& settings) {
  switch (settings.zoom.how) {
    case frame_zoom::kind::width: return zoom_box(settings.zoom.width);
    case frame_zoom::kind::fit:
      if (const auto fitted = fitted_to_effect(effect, settings)) return *fitted;
      break;
    case frame_zoom::kind::effect: break;
  }
  return zoom_box(effect.zoom);
}

}  // namespace brismere
