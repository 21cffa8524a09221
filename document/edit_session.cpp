/*
 * Changes one live emitter by snapshots: an edit copies the settings, runs the caller's function
 * on the emitter, compares, and hands the older copy to the history. Undo and redo trade the
 * present settings for a kept copy and write it back through restore. When the texture name has
 * changed, its texture is looked up before the listeners hear of it. The gesture flags decide
 * whether an edit gets an undo step of its own or joins the first one of a drag.
 */
#include "document/edit_session.h"

#include <utility>

namespace brismere {

edit_session::edit_session(standard_emitter& emitter, texture_binding textures,
                           std::size_t history_limit)
    : emitter_(emitter),
      textures_(std::move(textures)),
      history_(history_limit),
      saved_(settings_of(emitter)) {}

emitter_settings edit_session::settings() const { return settings_of(emitter_); }

void edit_session::edit(const std::string& name,
                        const std::function<void(standard_emitter&)>& change) {
  // Another edit ends a gesture made of changes: the next drag is an edit of
  // its own and never amends an older one.
  if (gesture_of_changes_) end_gesture();
  apply(name, change);
}

void edit_session::apply(const std::string& name,
                         const std::function<void(standard_emitter&)>& change) {
  emitter_settings before = settings();
  try {
    change(emitter_);
  } catch (...) {
    restore(before);
    throw;
  }
  if (same_settings(before, settings())) return;
  follow_texture_name(before.texture_file);
  // A drag taking a lifespan from 50 through 60 to 70 records 50 alone, so one undo returns to 50.
  // Skipping record also skips its clearing of the redo side, but that side is already empty here:
  // the gesture's first edit cleared it, and an undo resets gesture_recorded_.
  if (!gesture_recorded_) history_.record(name, std::move(before));
  gesture_recorded_ = gesture_open_;
  changed_.notify();
}

void edit_session::begin_gesture() {
  gesture_open_ = true;
  gesture_recorded_ = false;
}

void edit_session::edit_in_gesture(const std::string& name,
                                   const std::function<void(standard_emitter&)>& change) {
  if (!gesture_open_) {
    begin_gesture();
    gesture_of_changes_ = true;
  }
  apply(name, change);
}

void edit_session::end_gesture() {
  gesture_open_ = false;
  gesture_recorded_ = false;
  gesture_of_changes_ = false;
}

bool edit_session::undo() { return restore_from_history(history_.undo(settings())); }

bool edit_session::redo() { return restore_from_history(history_.redo(settings())); }

bool edit_session::restore_from_history(const std::optional<emitter_settings>& restored) {
  if (!restored) return false;
  // Left set, this would make the drag's next change skip record, and no undo step would hold the
  // settings restored here.
  gesture_recorded_ = false;
  const std::string before = emitter_.texture_file;
  restore(*restored);
  follow_texture_name(before);
  changed_.notify();
  return true;
}

bool edit_session::bind_texture() {
  if (!textures_) return false;
  const std::optional<std::uint32_t> texture = textures_(emitter_.texture_file);
  if (texture) emitter_.texture_id = *texture;
  return texture.has_value();
}

void edit_session::follow_texture_name(const std::string& before) {
  if (emitter_.texture_file != before) bind_texture();
}

void edit_session::mark_saved(const std::string& file) {
  saved_ = settings_of(emitter_);
  file_ = file;
  name_.clear();
  changed_.notify();
}

void edit_session::start_new(const emitter_settings& settings, const std::string& name) {
  end_gesture();
  const std::string before = emitter_.texture_file;
  restore(settings);
  follow_texture_name(before);
  history_.clear();
  // Read back from the emitter, just as has_unsaved_changes reads it, so the two compare equal
  // from the start.
  saved_ = settings_of(emitter_);
  file_.clear();
  name_ = name;
  changed_.notify();
}

bool edit_session::has_unsaved_changes() const {
  // Compared by value, so undoing back to the saved settings counts as unchanged again.
  return !same_settings(saved_, settings_of(emitter_));
}

change_signal::subscription edit_session::on_change(std::function<void()> listener) {
  return changed_.subscribe(std::move(listener));
}

void edit_session::restore(const emitter_settings& settings) {
  apply_settings(settings, emitter_);
}

}  // namespace brismere
