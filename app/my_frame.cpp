#include "app/my_frame.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <wx/accel.h>
#include <wx/colordlg.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include "app/playback_keys.h"
#include "app/playback_status.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/export_frames_command.h"
#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/print_screen_command.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "engine/edit_session.h"
#include "files/export_command.h"
#include "files/import_command.h"
#include "files/recent_files.h"
#include "render/test_gl_canvas.h"

namespace brismere {

namespace {

wxString file_name_shown(const std::string& path) {
  return wxFileName(wxString(path.c_str(), *wxConvFileName)).GetFullName();
}

// "&Undo Change Lifespan", or a disabled "&Undo" when there is nothing to undo.
void show_history_item(wxMenuBar* bar, int id, const wxString& verb, const std::string& edit,
                       const wxString& keys) {
  wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
  if (!item) return;
  const wxString label = edit.empty() ? verb : verb + " " + wxString::FromUTF8(edit);
  item->SetItemLabel(label + "\t" + keys);
  item->Enable(!edit.empty());
}

}  // namespace

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_quit, MyFrame::OnQuit)
  EVT_CLOSE(MyFrame::OnClose)
  EVT_MENU(id_undo, MyFrame::OnUndo)
  EVT_MENU(id_redo, MyFrame::OnRedo)
  EVT_MENU(id_change_persp_matrix, MyFrame::OnChangePerspMatrix)
  EVT_MENU(id_change_parameters, MyFrame::OnChangeParameters)
  EVT_MENU(id_change_color_map, MyFrame::OnChangeColorMap)
  EVT_MENU(id_export_particle_info, MyFrame::OnExportParticleInfo)
  EVT_MENU(id_import_particle_info, MyFrame::OnImportParticleInfo)
  EVT_MENU(id_change_bitmap, MyFrame::OnChangeBitmap)
  EVT_MENU(id_print_screen, MyFrame::OnPrintScreen)
  EVT_MENU(id_export_frames, MyFrame::OnExportFrames)
  EVT_MENU(id_pause_resume, MyFrame::OnPauseResume)
  EVT_MENU(id_step_frame, MyFrame::OnStepFrame)
  EVT_MENU(id_restart, MyFrame::OnRestart)
  EVT_MENU(id_slower, MyFrame::OnSlower)
  EVT_MENU(id_faster, MyFrame::OnFaster)
  EVT_MENU_RANGE(id_first_speed, id_first_speed + int(playback_speeds.size()) - 1, MyFrame::OnSpeed)
  EVT_MENU(id_status_bar, MyFrame::OnStatusBar)
  EVT_MENU(id_background_colour, MyFrame::OnBackgroundColour)
  EVT_TIMER(wxID_ANY, MyFrame::OnStatusTimer)
  EVT_CHAR_HOOK(MyFrame::OnCharHook)
  EVT_MENU_RANGE(id_first_recent_file, id_last_recent_file, MyFrame::OnOpenRecent)
  EVT_MENU(id_reload_textures, MyFrame::OnReloadTextures)
wxEND_EVENT_TABLE()

namespace {

// About twice a second: often enough to follow, rarely enough to cost nothing.
constexpr int status_update_ms = 500;

}  // namespace

MyFrame::MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxFrame(parent, wxID_ANY, title, pos, size, style, wxFrameNameStr) {
  // Ctrl+Shift+Z is the Redo item's own key; many programs use Ctrl+Y.
  wxAcceleratorEntry redo_key(wxACCEL_CTRL, 'Y', id_redo);
  SetAcceleratorTable(wxAcceleratorTable(1, &redo_key));
}

MyFrame::~MyFrame() {
  // The canvas, a child window, still exists here.
  if (wxConfigBase* config = wxConfigBase::Get(false); config && canvas) {
    write_kept_settings(*config, CurrentSettings());
  }
  edit_state_followed_.cancel();
  // The open editors hold the session and the emitter: they go first, while
  // both still exist.
  const wxWindowList children = GetChildren();
  for (wxWindow* child : children) {
    if (child->IsTopLevel() && !child->IsBeingDeleted()) delete child;
  }
}

void MyFrame::StartEditing() {
  session = std::make_unique<edit_session>(*canvas->emitter);
  edit_state_followed_ = session->on_change([this] { ShowEditState(); });
  ShowEditState();
}

void MyFrame::ShowEditState() {
  const wxString mark = session->has_unsaved_changes() ? "*" : "";
  const wxString file =
      session->file().empty() ? wxString() : file_name_shown(session->file()) + L" \u2014 ";
  SetTitle(mark + file + "Brismere");

  show_history_item(GetMenuBar(), id_undo, "&Undo", session->history().undo_name(), "Ctrl+Z");
  show_history_item(GetMenuBar(), id_redo, "&Redo", session->history().redo_name(),
                    "Ctrl+Shift+Z");

  if (canvas->MakeContextCurrent()) canvas->SetProjection(session->zoom());
}

bool MyFrame::ImportEmitterFile(const std::string& path) {
  if (!session) return false;
  std::optional<standard_emitter> read = read_file_to_import(path, *canvas);
  if (!read) return false;
  session->edit("Import Particle Info",
                [&read](standard_emitter& live) { live = std::move(*read); });
  session->mark_saved(path);
  NoteRecentFile(path);
  // An import drops the live particles; a paused view must show that.
  canvas->Refresh(false);
  return true;
}

bool MyFrame::ExportEmitterFile() {
  if (!session) return false;
  const std::optional<std::string> path = export_particle_info(this, session->emitter(), folders.emitter_files);
  if (!path) return false;
  session->mark_saved(*path);
  NoteRecentFile(*path);
  return true;
}

void MyFrame::UseRecentFilesMenu(wxMenu* menu) {
  recent = std::make_unique<recent_files>(menu, id_first_recent_file);
}

void MyFrame::NoteRecentFile(const std::string& path) {
  if (recent) recent->add(path);
}

bool MyFrame::AskBeforeClosing() {
  if (!session || !session->has_unsaved_changes()) return true;
  wxMessageDialog question(this, "Export the changed settings before quitting?", "Brismere",
                           wxYES_NO | wxCANCEL | wxICON_WARNING);
  question.SetExtendedMessage(
      session->file().empty()
          ? wxString("The settings have not been exported. If you quit without exporting, "
                     "the changes are lost.")
          : "The settings differ from " + file_name_shown(session->file()) +
                ". If you quit without exporting, the changes are lost.");
  question.SetYesNoCancelLabels(L"&Export\u2026", "&Discard Changes", "&Cancel");
  switch (question.ShowModal()) {
    case wxID_YES:
      return ExportEmitterFile();
    case wxID_NO:
      return true;
    default:
      return false;
  }
}

void MyFrame::OnQuit(wxCommandEvent&) { Close(); }

void MyFrame::OnClose(wxCloseEvent& event) {
  if (event.CanVeto() && !AskBeforeClosing()) {
    event.Veto();
    return;
  }
  Destroy();
}

void MyFrame::OnUndo(wxCommandEvent&) {
  if (session) session->undo();
}

void MyFrame::OnRedo(wxCommandEvent&) {
  if (session) session->redo();
}

void MyFrame::OnChangePerspMatrix(wxCommandEvent&) { new PerspMatrixDialog(this, session.get()); }

void MyFrame::OnChangeParameters(wxCommandEvent&) {
  new TweakParamsDialog(this, session.get());
}

void MyFrame::OnChangeColorMap(wxCommandEvent&) { new ColorMapDialog(this, session.get()); }

void MyFrame::OnExportParticleInfo(wxCommandEvent&) { ExportEmitterFile(); }

void MyFrame::OnImportParticleInfo(wxCommandEvent&) {
  if (const auto path = choose_file_to_import(this, folders.emitter_files)) ImportEmitterFile(*path);
}

void MyFrame::OnChangeBitmap(wxCommandEvent&) {
  new TweakBitmapDialog(this, canvas, session.get());
}

void MyFrame::OnPrintScreen(wxCommandEvent&) {
  run_print_screen_command(this, canvas, folders.screenshots);
}

void MyFrame::OnExportFrames(wxCommandEvent&) {
  run_export_frames_command(this, canvas,
                            [this](const wxString& written) { ShowStatusMessage(written); });
}

void MyFrame::ApplySettings(const kept_settings& settings) {
  const auto speed = std::find(playback_speeds.begin(), playback_speeds.end(), settings.speed);
  ChooseSpeed(speed == playback_speeds.end() ? 2 : std::size_t(speed - playback_speeds.begin()));
  canvas->SetBackground(settings.background);
  ShowStatusBar(settings.status_bar_shown);
  ShowPlaybackState();
  status_timer.Start(status_update_ms);
}

kept_settings MyFrame::CurrentSettings() const {
  kept_settings settings;
  settings.speed = canvas->player.speed();
  settings.background = canvas->Background();
  settings.status_bar_shown = GetStatusBar() && GetStatusBar()->IsShown();
  // A minimised or maximised window's rectangle is not the one to reopen.
  if (!IsIconized() && !IsMaximized()) {
    const wxRect rect = GetRect();
    settings.window = window_placement{rect.x, rect.y, rect.width, rect.height};
  } else if (const wxConfigBase* config = wxConfigBase::Get(false)) {
    settings.window = read_kept_settings(*config).window;
  }
  return settings;
}

void MyFrame::UpdateStatusBar() {
  wxStatusBar* bar = GetStatusBar();
  if (!bar || !bar->IsShown() || !canvas || !canvas->emitter) return;
  const auto fields =
      playback_status_fields(canvas->player.take_figures(*canvas->emitter, frame_loop_now()));
  for (int i = 0; i < playback_status_field_count; ++i) {
    bar->SetStatusText(wxString::FromUTF8(fields[i]), i);
  }
  if (std::chrono::steady_clock::now() < status_message_until_)
    bar->SetStatusText(status_message_, 0);
}

void MyFrame::ShowStatusMessage(const wxString& message) {
  constexpr auto shown_for = std::chrono::seconds(8);
  status_message_ = message;
  status_message_until_ = std::chrono::steady_clock::now() + shown_for;
  UpdateStatusBar();
}

void MyFrame::OnPauseResume(wxCommandEvent&) {
  canvas->TogglePause();
  ShowPlaybackState();
}

void MyFrame::OnStepFrame(wxCommandEvent&) {
  canvas->StepOnce();
  ShowPlaybackState();
}

void MyFrame::OnRestart(wxCommandEvent&) { canvas->RestartPlayback(); }

void MyFrame::OnSlower(wxCommandEvent&) {
  const auto speed = std::find(playback_speeds.begin(), playback_speeds.end(), canvas->player.speed());
  if (speed != playback_speeds.begin()) ChooseSpeed(std::size_t(speed - playback_speeds.begin()) - 1);
}

void MyFrame::OnFaster(wxCommandEvent&) {
  const auto speed = std::find(playback_speeds.begin(), playback_speeds.end(), canvas->player.speed());
  const std::size_t next = std::size_t(speed - playback_speeds.begin()) + 1;
  if (next < playback_speeds.size()) ChooseSpeed(next);
}

void MyFrame::OnSpeed(wxCommandEvent& event) { ChooseSpeed(std::size_t(event.GetId() - id_first_speed)); }

void MyFrame::ChooseSpeed(std::size_t index) {
  canvas->SetSpeed(playback_speeds[index]);
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_first_speed + int(index))) item->Check();
  ShowPlaybackState();
}

void MyFrame::OnStatusBar(wxCommandEvent& event) { ShowStatusBar(event.IsChecked()); }

void MyFrame::ShowStatusBar(bool shown) {
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_status_bar)) item->Check(shown);
  wxStatusBar* bar = GetStatusBar();
  if (!bar || bar->IsShown() == shown) return;
  bar->Show(shown);
  // The canvas takes the space back, or gives it up.
  SendSizeEvent();
  UpdateStatusBar();
}

void MyFrame::ShowPlaybackState() {
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_pause_resume)) {
    item->SetItemLabel(canvas->player.paused() ? "&Resume\tSpace" : "&Pause\tSpace");
  }
  UpdateStatusBar();
}

void MyFrame::OnBackgroundColour(wxCommandEvent&) {
  const packed_color current = canvas->Background();
  wxColourData data;
  data.SetColour(wxColour(current.r, current.g, current.b));
  wxColourDialog dialog(this, &data);
  dialog.SetTitle("Background Colour");
  if (dialog.ShowModal() != wxID_OK) return;
  const wxColour chosen = dialog.GetColourData().GetColour();
  canvas->SetBackground(packed_color{chosen.Red(), chosen.Green(), chosen.Blue(), 255});
}

void MyFrame::OnStatusTimer(wxTimerEvent&) { UpdateStatusBar(); }

void MyFrame::OnCharHook(wxKeyEvent& event) {
  const int command = playback_command_for_key(event.GetKeyCode(), event.GetModifiers());
  if (command == 0) {
    event.Skip();
    return;
  }
  wxCommandEvent menu_event(wxEVT_MENU, command);
  menu_event.SetEventObject(this);
  ProcessWindowEvent(menu_event);
}

void MyFrame::OnOpenRecent(wxCommandEvent& event) {
  const auto path = recent ? recent->file_of(event.GetId()) : std::nullopt;
  if (!path) return;
  std::error_code error;
  if (!std::filesystem::exists(*path, error)) {
    recent->remove(event.GetId());
    wxLogWarning("\"%s\" no longer exists; it was removed from the recent files.",
                 wxString(path->c_str(), wxConvFile));
    return;
  }
  ImportEmitterFile(*path);
}

void MyFrame::OnReloadTextures(wxCommandEvent&) {
  if (canvas) canvas->ReloadTextures(true);
}

}  // namespace brismere
