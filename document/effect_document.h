#pragma once

#include <cstddef>
#include <string>

#include "document/edit_session.h"
#include "document/playback.h"
#include "engine/standard_emitter.h"
#include "engine/view_box.h"

namespace brismere {

// The effect a user edits and plays: the emitter, the edit session through
// which every change to it goes (with its history and the file the
// effect came from), and the playback that runs it by its clock, with a
// random sequence of its own and the draw budget. Plain C++: the editor's
// window owns one and its view draws it, and it runs as well without any
// display. The emitter is read here and changed only through the session
// (settings) or the playback (particles).
class effect_document {
 public:
  using nanoseconds = playback::nanoseconds;

  // The default effect with no particles yet, its clock starting at `now`.
  // Its texture is bound through `textures` (see edit_session) whenever the
  // texture name changes, or when bind_texture is asked for: until then new
  // particles draw untextured.
  effect_document(texture_binding textures, nanoseconds now);
  effect_document(const effect_document&) = delete;
  effect_document& operator=(const effect_document&) = delete;

  const standard_emitter& emitter() const { return emitter_; }
  edit_session& session() { return session_; }
  const edit_session& session() const { return session_; }
  const playback& player() const { return playback_; }

  // The box the effect's zoom shows, which the view fits to its window.
  view_box zoom() const { return zoom_box(emitter_.zoom); }
  // The file the effect was last imported from or exported to; empty before.
  const std::string& file() const { return session_.file(); }

  // Runs the steps the frame at `now` calls for; returns how many ran.
  int advance(nanoseconds now);
  // Pauses when running and resumes from `now` when paused.
  void toggle_pause(nanoseconds now);
  // Pauses if running, then runs exactly one step.
  void step_once(nanoseconds now);
  // Drops every particle and replays the effect from a fresh start: the
  // frames that follow are those after start-up, whatever ran before.
  void restart(nanoseconds now);
  // Replaces the effect with a new one made of `settings`, named `name` (see
  // edit_session::start_new), and plays it from its start. A recording in
  // progress ends first.
  void start_new(const emitter_settings& settings, const std::string& name, nanoseconds now);
  // One of playback_speeds (others are ignored).
  void set_speed(int steps_per_second, nanoseconds now);
  // Gives the effect a seed other than the one it has, as the edit "New
  // Seed", and replays it from its start: another variation of the same
  // effect. Undo gives the old seed back.
  void new_seed(nanoseconds now);
  // Whether a one-shot effect replays after it has played out (see playback).
  void set_replays_one_shots(bool replays) { playback_.set_replays_one_shots(replays); }

  // Recording the emitter's path: the effect restarts, and from then on the
  // place the emitter is held at (hold_emitter_at; at first its position)
  // is taken once a step, and the emitter emits from there. Ending it makes
  // what was taken the effect's path, as one edit ("Record Path"), and
  // replays the effect from its start; a recording that reaches
  // max_path_points ends by itself.
  void start_recording(nanoseconds now);
  void finish_recording(nanoseconds now);
  bool recording() const { return recording_; }
  // Holds the emitter at (x, y) in view units while recording.
  void hold_emitter_at(double x, double y);
  // The places taken so far, from the emitter's position.
  const emitter_path& recorded_path() const { return recorded_; }
  // Drops the effect's path as one edit ("Clear Path").
  void clear_path();

  // The newest particles the next frame can afford, on a picture that shows
  // `shown` of the scene at `pixels_per_unit` (see draw_budget).
  draw_budget::drawn_part part_to_draw(const view_box& shown, double pixels_per_unit) const;
  // A frame drew `part` of the particles, taking `draw_time`, swap included.
  void frame_drawn(nanoseconds draw_time, const draw_budget::drawn_part& part);
  // The figures now, with rates over the time since the last call.
  playback_figures take_figures(nanoseconds now);

 private:
  // Takes the held place as the next step's.
  void take_held_place();

  standard_emitter emitter_;
  edit_session session_;
  playback playback_;
  bool recording_ = false;
  emitter_path recorded_;
};

}  // namespace brismere
