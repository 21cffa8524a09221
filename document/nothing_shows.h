#pragma once

#include <string>

#include "engine/emitter_settings.h"

namespace brismere {

// Why an effect can show no particle at all, whatever else it holds: a
// lifespan of 0 or less (every particle dies at birth) or no births (an emit
// rate, or a per-second rate, of 0 or less). Files and editors allow those
// values, so the status bar says why the view stays empty ("Nothing shows:
// Lifespan is 0 or less"); empty when particles can show.
std::string why_nothing_shows(const emitter_settings& settings);

}  // namespace brismere
