#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

#include "settings/kept_settings.h"

#include "engine/change_signal.h"

#include "dialogs/remembered_folder.h"

class wxMenu;

namespace brismere {

class edit_session;
class recent_files;
class TestGLCanvas;

// Menu command ids of the main window.
enum menu_id : int {
  id_print_screen = 132,
  id_export_frames = 300,
  id_change_persp_matrix = 150,
  id_change_parameters = 152,
  id_change_bitmap = 153,
  id_change_color_map = 154,
  id_export_particle_info = 155,
  id_import_particle_info = 156,
  // The "Open Recent" entries, newest first: ten ids from here.
  id_first_recent_file = 260,
  id_last_recent_file = 269,
  id_open_recent = 270,
  id_reload_textures = 271,
  id_quit = wxID_EXIT,
  id_undo = wxID_UNDO,
  id_redo = wxID_REDO,
  id_pause_resume = 280,
  id_step_frame = 281,
  id_restart = 282,
  id_slower = 283,
  id_faster = 284,
  // One radio item per entry of playback_speeds, slowest first.
  id_first_speed = 285,
  id_status_bar = 290,
  id_background_colour = 291,
};

// The main window: routes every menu command to its handler. The canvas is a
// child window and goes with the frame. The title names the emitter file last
// exported or imported, marked while the settings differ from it; closing
// with such changes asks first.
class MyFrame : public wxFrame {
 public:
  MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
          long style = wxDEFAULT_FRAME_STYLE);
  // Keeps the settings of this run in the application-wide configuration.
  ~MyFrame() override;

  // Starts taking edits of the canvas's emitter, which must exist: the
  // application calls this right after the canvas has started it.
  void StartEditing();

  // Lists the recent emitter files in `menu`, a submenu of this frame's.
  void UseRecentFilesMenu(wxMenu* menu);

  // Imports an emitter file into the live emitter as one edit that can be
  // undone; the title then names the file. A file that cannot be read
  // changes nothing and the user is told why. Returns whether it was read.
  // The file goes first among the recent files. The import command, the
  // command line, a drop and Open Recent all come here.
  bool ImportEmitterFile(const std::string& path);

  // Gives the canvas, the menus and the status bar what the user kept from
  // the last run. Needs the menus, the status bar and a started canvas.
  void ApplySettings(const kept_settings& settings);
  kept_settings CurrentSettings() const;

  // Shows the live figures now; a timer does it about twice a second.
  void UpdateStatusBar();

  // Shows `message` (what a command did) in the status bar's first field
  // for a few seconds, in place of the particle count.
  void ShowStatusMessage(const wxString& message);

  TestGLCanvas* canvas = nullptr;
  // Null until StartEditing. The open editors hold it.
  std::unique_ptr<edit_session> session;
  // Where each kind of file dialog opens, for as long as the window lives.
  dialog_folders folders;

 private:
  // The title, the Edit menu and the view's zoom follow the session.
  void ShowEditState();
  // Asks for a file and exports the emitter; false when nothing was written.
  bool ExportEmitterFile();
  // Asks what to do with changes that are in no file; true when the window
  // may close.
  bool AskBeforeClosing();

  void OnQuit(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnUndo(wxCommandEvent& event);
  void OnRedo(wxCommandEvent& event);
  void OnChangePerspMatrix(wxCommandEvent& event);
  void OnChangeParameters(wxCommandEvent& event);
  void OnChangeColorMap(wxCommandEvent& event);
  void OnExportParticleInfo(wxCommandEvent& event);
  void OnImportParticleInfo(wxCommandEvent& event);
  void OnChangeBitmap(wxCommandEvent& event);
  void OnPrintScreen(wxCommandEvent& event);
  void OnExportFrames(wxCommandEvent& event);
  void OnPauseResume(wxCommandEvent& event);
  void OnStepFrame(wxCommandEvent& event);
  void OnRestart(wxCommandEvent& event);
  void OnSlower(wxCommandEvent& event);
  void OnFaster(wxCommandEvent& event);
  void OnSpeed(wxCommandEvent& event);
  void OnStatusBar(wxCommandEvent& event);
  void OnBackgroundColour(wxCommandEvent& event);
  void OnStatusTimer(wxTimerEvent& event);
  void OnCharHook(wxKeyEvent& event);

  // Runs the emitter at playback_speeds[index] and checks its menu item.
  void ChooseSpeed(std::size_t index);
  void ShowStatusBar(bool shown);
  // The Pause/Resume item and the status bar follow the playback state.
  void ShowPlaybackState();

  wxTimer status_timer{this};
  wxString status_message_;
  std::chrono::steady_clock::time_point status_message_until_;
  void OnOpenRecent(wxCommandEvent& event);
  void OnReloadTextures(wxCommandEvent& event);

  void NoteRecentFile(const std::string& path);

  std::unique_ptr<recent_files> recent;

  change_signal::subscription edit_state_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
