#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "document/change_signal.h"
#include "document/edit_history.h"
#include "engine/emitter_settings.h"
#include "engine/standard_emitter.h"

namespace brismere {

// The graphics side's texture for a texture name, or nothing when its image
// cannot be had. The session gives the emitter its texture through this.
using texture_binding = std::function<std::optional<std::uint32_t>(const std::string& name)>;

// The one road by which the user's settings change. Every edit, undo and redo
// of the live emitter goes through here: it is kept for undo and announced to
// every listener (the main window, each open editor), so that all of them
// show the settings in force. The session also knows the emitter file the
// settings were last exported to or imported from, and whether they differ
// from it. Live particles are never part of an edit: they go on through
// undo and redo as through any other change. Nor is the emitter's texture,
// which follows its texture name: whenever a change gives the emitter
// another name, the session binds that name's texture (see bind_texture).
class edit_session {
 public:
  static constexpr std::size_t default_history_limit = 1000;

  // Without `textures`, no texture is ever bound.
  explicit edit_session(standard_emitter& emitter, texture_binding textures = {},
                        std::size_t history_limit = default_history_limit);

  const standard_emitter& emitter() const { return emitter_; }
  // What one edit changes and one undo restores.
  emitter_settings settings() const;

  // Runs `change` on the live emitter as one edit named `name` ("Change
  // Lifespan"). When the settings differ afterwards, the edit is kept for
  // undo (dropping the redo side) and the listeners are told; a change that
  // changes nothing is no edit. When `change` throws, the settings are put
  // back as they were and the exception goes on to the caller.
  void edit(const std::string& name, const std::function<void(standard_emitter&)>& change);

  // While a gesture is open (a drag, from the press of the button to its
  // release), its edits join the first into one undo step under the first's
  // name: undo takes the whole drag back. The listeners are told of each.
  // An undo or redo during the gesture ends the joining: the next edit is
  // a step of its own again.
  void begin_gesture();
  void end_gesture();
  // One change of a gesture made of changes (a drag in the view): opens the
  // gesture unless it is open, then edits; end_gesture or any other edit
  // closes it.
  void edit_in_gesture(const std::string& name,
                       const std::function<void(standard_emitter&)>& change);

  // Take back the last edit, or make the last edit undone again; false when
  // there is none.
  bool undo();
  bool redo();

  const edit_history<emitter_settings>& history() const { return history_; }

  // Gives new particles the texture of the emitter's texture name, as the
  // binding finds it now (an image that appeared or changed on disk). False
  // when it cannot be had: new particles then keep the texture they had.
  // No setting changes, so this is no edit and marks nothing unsaved.
  bool bind_texture();

  // The emitter's settings have just been written to, or read from, `file`.
  void mark_saved(const std::string& file);

  // The file last exported or imported; empty before any.
  const std::string& file() const { return file_; }

  // Starts a new effect with `settings`, in the view's first zoom, named
  // `name` until it is first saved ("Fire" for a template; empty for the
  // default effect): no file, nothing to undo or redo, and nothing unsaved,
  // since nothing would be lost. The listeners are told.
  void start_new(const emitter_settings& settings, const std::string& name);

  // The new effect's name while it has no file; empty otherwise.
  const std::string& name() const { return name_; }

  // Whether the emitter's settings differ from that file, or, before any
  // file, from those the session started with.
  bool has_unsaved_changes() const;

  [[nodiscard]] change_signal::subscription on_change(std::function<void()> listener);

 private:
  // Changes the settings as `change` says and keeps it for undo, unless an
  // open gesture's first change is kept already.
  void apply(const std::string& name, const std::function<void(standard_emitter&)>& change);
  void restore(const emitter_settings& settings);
  // Restores what undo or redo gave, if anything, and tells the listeners.
  bool restore_from_history(const std::optional<emitter_settings>& restored);
  // Binds the texture when the texture name is no longer `before`'s.
  void follow_texture_name(const std::string& before);

  standard_emitter& emitter_;
  texture_binding textures_;
  bool gesture_open_ = false;
  // Whether the open gesture's first edit is in the history already.
  bool gesture_recorded_ = false;
  // The open gesture was opened by edit_in_gesture.
  bool gesture_of_changes_ = false;
  edit_history<emitter_settings> history_;
  emitter_settings saved_;
  std::string file_;
  std::string name_;
  change_signal changed_;
};

}  // namespace brismere
