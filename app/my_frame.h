#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

class wxSplitterWindow;

#include "commands/remembered_folder.h"
#include "document/change_signal.h"
#include "document/effect_document.h"
#include "document/playback_status.h"
#include "menus/main_menu.h"
#include "settings/kept_settings.h"

namespace brismere {

class inspector_panel;
class recent_files;
class TestGLCanvas;

// The main window: it owns the effect document, shows it in its view and
// routes every menu command to its handler. The title names the emitter file
// last exported or imported, marked while the settings differ from it;
// closing with such changes asks first.
class MyFrame : public wxFrame {
 public:
  // Builds the window at `placement`, or where a first run puts it, with its
  // menus, status bar and view, shows it (the view can load textures only
  // once it is shown) and gives it what the user kept from the last run.
  MyFrame(const std::optional<wxRect>& placement, const kept_settings& settings);
  // Keeps the settings of this run in the application-wide configuration.
  ~MyFrame() override;

  // Imports an emitter file into the live emitter as one edit that can be
  // undone; the title then names the file. A file that cannot be read
  // changes nothing and the user is told why. Returns whether it was read.
  // The file goes first among the recent files. The import command, the
  // command line, a drop and Open Recent all come here.
  bool ImportEmitterFile(const std::string& path);

  // Gives the view, the menus and the status bar what the user kept.
  void ApplySettings(const kept_settings& settings);
  kept_settings CurrentSettings() const;

  // Shows the live figures now; a timer does it about twice a second.
  void UpdateStatusBar();

  // What the user edits and plays; everything below shows or changes it.
  effect_document document;

 private:
  // The view at the left, the inspector at the right (while shown).
  wxSplitterWindow* const view_and_inspector;

 public:
  // The view of the document, a child window that goes with the frame.
  TestGLCanvas* const canvas;
  // Every setting of the effect beside the view (View > Inspector).
  inspector_panel* const inspector;

  // Shows or hides the inspector; the view takes the space it leaves.
  void ShowInspector(bool shown);
  bool IsInspectorShown() const;
  // The width the inspector takes from the window when shown, sash
  // included: the user's, or what its rows need.
  int InspectorWidth() const;

  // Shows `message` (what a command did) in the status bar's first field
  // for a few seconds, in place of the particle count.
  void ShowStatusMessage(const wxString& message);
  // Where each kind of file dialog opens, for as long as the window lives.
  dialog_folders folders;

 private:
  // The title and the Edit menu follow the session.
  void ShowEditState();
  // Asks for a file, in the chooser titled `title`, and exports the emitter;
  // false when nothing was written.
  bool ExportEmitterFile(const wxString& title);
  // Writes the emitter into `path`, which becomes the effect's file.
  bool SaveEmitterFile(const std::string& path);
  // Asks what to do with changes that are in no file before the effect is
  // left, saying what leaves it (`leaving`: "quitting", `leave`: "quit");
  // true when it may be left.
  bool AskBeforeLeaving(const wxString& leaving, const wxString& leave);
  // Replaces the effect with a new one, after asking as above.
  void StartNewEffect(const emitter_settings& settings, const std::string& name,
                      const std::filesystem::path& texture_folder);

  void OnNew(wxCommandEvent& event);
  void OnNewFromTemplate(wxCommandEvent& event);
  void OnQuit(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnUndo(wxCommandEvent& event);
  void OnRedo(wxCommandEvent& event);
  void OnChangePerspMatrix(wxCommandEvent& event);
  void OnChangeParameters(wxCommandEvent& event);
  void OnChangeColorMap(wxCommandEvent& event);
  void OnExportParticleInfo(wxCommandEvent& event);
  void OnImportParticleInfo(wxCommandEvent& event);
  void OnOpen(wxCommandEvent& event);
  void OnSave(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);
  void OnChangeBitmap(wxCommandEvent& event);
  void OnPrintScreen(wxCommandEvent& event);
  void OnExportFrames(wxCommandEvent& event);
  void OnPauseResume(wxCommandEvent& event);
  void OnStepFrame(wxCommandEvent& event);
  void OnRestart(wxCommandEvent& event);
  void OnNewSeed(wxCommandEvent& event);
  void OnReplayOneShots(wxCommandEvent& event);
  void OnOverdraw(wxCommandEvent& event);
  void OnSlower(wxCommandEvent& event);
  void OnFaster(wxCommandEvent& event);
  void OnSpeed(wxCommandEvent& event);
  void OnStatusBar(wxCommandEvent& event);
  void OnInspector(wxCommandEvent& event);
  void OnHandles(wxCommandEvent& event);
  void OnRecordPath(wxCommandEvent& event);
  void OnClearPath(wxCommandEvent& event);
  void OnBackgroundColour(wxCommandEvent& event);
  void OnStatusTimer(wxTimerEvent& event);
  void OnCharHook(wxKeyEvent& event);
  bool IsFieldKey(const wxKeyEvent& event) const;
  void OnOpenRecent(wxCommandEvent& event);
  void OnReloadTextures(wxCommandEvent& event);

  // Runs the emitter at playback_speeds[index] and checks its menu item.
  void ChooseSpeed(std::size_t index);
  void ShowStatusBar(bool shown);
  void ReplayOneShots(bool replays);
  // Lays the status bar's fields out for their texts in its font, with or
  // without the particle limit's note.
  void ShowStatusFields(wxStatusBar& bar, bool limit_shown);
  bool limit_field_shown_ = false;
  // The status fields that have room in the bar's width.
  std::array<bool, playback_status_field_count> status_fields_shown_{};
  void ShowHandles(bool shown);
  // The Pause/Resume item and the status bar follow the playback state.
  void ShowPlaybackState();

  wxString status_message_;
  std::chrono::steady_clock::time_point status_message_until_;
  void NoteRecentFile(const std::string& path);

  std::unique_ptr<recent_files> recent;
  wxTimer status_timer{this};
  // The width the user gave the inspector by moving the sash, sash
  // included; none while they have not.
  std::optional<int> inspector_width_;
  change_signal::subscription edit_state_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
