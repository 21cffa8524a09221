/*
 * Turns one set of playback figures into the status bar's texts. widest_status_fields sends
 * made-up large figures through playback_status_fields as well, so the room reserved follows the
 * wording shown.
 */
#include "document/playback_status.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace brismere {

namespace {

// One decimal, a full stop whatever the locale: to_chars ignores it.
std::string one_decimal(double value) {
  char text[32];
  // to_chars writes no terminating zero, so the string's end comes from result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
  return std::string(text, result.ptr);
}

}  // namespace

std::string speed_label(int steps_per_second) {
  // In the order of playback_speeds.
  static const char* const labels[] = {"\u00bc\u00d7", "\u00bd\u00d7", "1\u00d7", "2\u00d7",
                                       "4\u00d7"};
  // A speed added without its label stops the build, which keeps the index below inside labels.
  static_assert(std::size(labels) == playback_speeds.size());
  const auto found = std::find(playback_speeds.begin(), playback_speeds.end(), steps_per_second);
  if (found == playback_speeds.end()) return std::to_string(steps_per_second) + " steps/s";
  return labels[found - playback_speeds.begin()];
}

std::array<std::string, playback_status_field_count> playback_status_fields(
    const playback_figures& figures) {
  std::string particles = std::to_string(figures.live_particles) +
                          (figures.live_particles == 1 ? " particle" : " particles");
  if (figures.left_out_particles > 0) {
    // With 5000 live and 1200 left out this reads "5000 particles (newest 3800 drawn)".
    particles += " (newest " +
                 std::to_string(figures.live_particles - figures.left_out_particles) + " drawn)";
  }
  const std::string speed = speed_label(figures.speed);
  // The order must match the field constants in the header. The limit note turns empty instead of
  // going away, so later fields keep their index.
  return {particles,
          figures.emission_held_back ? "Particle limit: no births" : "",
          one_decimal(figures.steps_per_second) + " steps/s",
          one_decimal(figures.frames_per_second) + " frames/s",
          "draw " + one_decimal(figures.last_draw_ms) + " ms",
          figures.paused ? "Paused (" + speed + ")" : "Running at " + speed};
}

std::vector<std::array<std::string, playback_status_field_count>> widest_status_fields() {
  playback_figures widest;
  widest.live_particles = max_live_particles;
  // One left out is enough to bring in the note, and keeps the drawn count as high as it can be.
  widest.left_out_particles = 1;
  widest.emission_held_back = true;
  widest.steps_per_second = 999.9;
  widest.frames_per_second = 999.9;
  widest.last_draw_ms = 9999.9;
  std::vector<std::array<std::string, playback_status_field_count>> all;
  // Two states by five speeds give ten rows.
  for (bool paused : {false, true}) {
    for (int speed : playback_speeds) {
      widest.paused = paused;
      widest.speed = speed;
      all.push_back(playback_status_fields(widest));
    }
  }
  return all;
}

}  // namespace brismere
