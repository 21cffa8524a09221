#pragma once

#include <optional>

#include "engine/standard_emitter.h"
#include "engine/view_box.h"
#include "frames/frame_export_settings.h"

namespace brismere {

// The margin around the particles of a fitted view, as a part of the
// particles' extent on each side.
inline constexpr double fit_margin = 0.05;

// The smallest view that holds every particle's quad in every frame an
// export of `effect` with `settings` shows, with fit_margin around it: the
// effect runs from its start exactly as the export runs it. None when no
// frame shows a particle.
std::optional<view_box> fitted_to_effect(const standard_emitter& effect,
                                         const frame_export_settings& settings);

// The view an export's frames are fitted to: the one its zoom asks for.
// Fitting to an effect that shows no particle gives the effect's own zoom.
view_box export_view(const standard_emitter& effect, const frame_export_settings& settings);

}  // namespace brismere
