#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/playback.h"

namespace brismere {

// The status bar's fields, in order: live particles (with how many the view
// draws when it cannot draw them all in time), why no particle is born while
// the particle limit holds emission back (empty otherwise: a field of its
// own, so that it can be read in full when the view goes dark), steps per
// second, frames per second, the last frame's drawing time, and the
// playback state. UTF-8; numbers with a full stop whatever the locale.
inline constexpr int playback_status_field_count = 6;
inline constexpr int limit_status_field = 1;
inline constexpr int step_rate_status_field = 2;
inline constexpr int frame_rate_status_field = 3;
inline constexpr int draw_time_status_field = 4;
std::array<std::string, playback_status_field_count> playback_status_fields(
    const playback_figures& figures);

// The fields at their widest, what a status bar must find room for: the
// largest figures with both notes, at every speed, paused and running.
std::vector<std::array<std::string, playback_status_field_count>> widest_status_fields();

// "¼×", "½×", "1×", "2×" or "4×" for one of playback_speeds; "N steps/s"
// for any other rate.
std::string speed_label(int steps_per_second);

}  // namespace brismere
