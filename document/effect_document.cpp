/*
 * Joins an emitter, its edit session and its playback into one playable effect. Settings go
 * through the session and steps through the playback, and operations that need a fresh run, such
 * as a new seed, change the settings first and restart afterwards. While recording, advance hands
 * the playback a callback that collects the held place before a step, and finish_recording turns
 * the collected places into a path edit.
 */
#include "document/effect_document.h"

#include <random>
#include <utility>

#include "engine/default_emitter.h"
#include "engine/path_simplification.h"
#include "runtime/emitter_writer.h"

namespace brismere {

// The session keeps a reference to emitter_ and reads its settings while being built, so emitter_
// must stay declared before session_.
effect_document::effect_document(texture_binding textures, nanoseconds now)
    : emitter_(make_default_emitter()), session_(emitter_, std::move(textures)), playback_(now) {}

int effect_document::advance(nanoseconds now) {
  if (!recording_) return playback_.advance(emitter_, now);
  const int steps = playback_.advance(emitter_, now, [this] { take_held_place(); });
  // Checked once the frame's steps are done. Several steps may run in one frame, so
  // take_held_place itself drops places beyond the limit.
  if (recorded_.size() >= max_path_points) finish_recording(now);
  return steps;
}

void effect_document::take_held_place() {
  if (recorded_.size() < max_path_points) recorded_.push_back(*emitter_.held_place);
}

void effect_document::start_recording(nanoseconds now) {
  if (recording_) return;
  recording_ = true;
  recorded_.clear();
  // The restart goes straight to the playback and not through advance, so a prewarm adds no places
  // to the recording.
  restart(now);
  emitter_.held_place = path_point{};
}

void effect_document::finish_recording(nanoseconds now) {
  if (!recording_) return;
  // Cleared before the edit below, so listeners told of the new path find the recording over.
  recording_ = false;
  emitter_.held_place.reset();
  emitter_.emission.last_held_place.reset();
  // Simplified within a pixel, so that its file keeps only where the hand
  // changed its way; the replay then follows the simplified path.
  if (!recorded_.empty()) {
    emitter_path path = simplified_path(recorded_, pixel_at_default_zoom);
    // The session runs the change once, before edit returns, so the lambda may move out of the
    // local path.
    session_.edit("Record Path", [&path](standard_emitter& e) { e.path = std::move(path); });
  }
  recorded_.clear();
  restart(now);
}

// Path points are offsets from the emitter's position: with the position at (100, 50), holding at
// (130, 40) passes 30 and -10 to as_written.
void effect_document::hold_emitter_at(double x, double y) {
  if (!recording_) return;
  // Held where the recorded path will put it, so that the recording emits
  // what its replay does.
  emitter_.held_place = path_point{as_written(float(x - double(emitter_.position.x))),
                                   as_written(float(y - double(emitter_.position.y)))};
}

void effect_document::clear_path() {
  session_.edit("Clear Path", [](standard_emitter& e) { e.path.clear(); });
}

void effect_document::toggle_pause(nanoseconds now) {
  if (playback_.paused()) {
    playback_.resume(now);
  } else {
    playback_.pause();
  }
}

void effect_document::step_once(nanoseconds now) {
  // The pause comes first because the clock's single step is meant for a paused clock.
  playback_.pause();
  playback_.step_once();
  // Paused, nothing else runs the step.
  advance(now);
}

void effect_document::restart(nanoseconds now) { playback_.restart(emitter_, now); }

void effect_document::start_new(const emitter_settings& settings, const std::string& name,
                                nanoseconds now) {
  // Ended while the old effect is still in place, so the recorded path lands there and goes with
  // its history. Ended later, it would become an edit of the new effect.
  finish_recording(now);
  session_.start_new(settings, name);
  restart(now);
}

void effect_document::set_speed(int steps_per_second, nanoseconds now) {
  playback_.set_speed(steps_per_second, now);
}

void effect_document::new_seed(nanoseconds now) {
  std::random_device entropy;
  // Drawn again until it differs: an equal seed would count as no edit and replay the same effect.
  std::uint32_t seed = entropy();
  while (emitter_.seed == seed) seed = entropy();
  session_.edit("New Seed", [seed](standard_emitter& e) { e.seed = seed; });
  restart(now);
}

draw_budget::drawn_part effect_document::part_to_draw(const view_box& shown,
                                                      double pixels_per_unit) const {
  return playback_.part_to_draw(emitter_, shown, pixels_per_unit);
}

void effect_document::frame_drawn(nanoseconds draw_time, const draw_budget::drawn_part& part) {
  playback_.frame_drawn(draw_time, part, emitter_.particles.size());
}

playback_figures effect_document::take_figures(nanoseconds now) {
  return playback_.take_figures(emitter_, now);
}

}  // namespace brismere
