/*
 * Ties the document, the OpenGL view, the inspector, the menus and the status bar together in one
 * window. Menu commands reach their handlers through the event table, and keys with a command are
 * turned into menu events as well. Handlers act on the document or the canvas; the session's
 * change callback then renews the title and the undo items, while a timer renews the status
 * figures. Kept settings are applied at the end of construction and collected again in the
 * destructor, before any child window goes.
 */
#include "app/my_frame.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <wx/colordlg.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include "app/emitter_drop_target.h"
#include "app/status_field_widths.h"
#include "commands/export_command.h"
#include "commands/export_frames_command.h"
#include "commands/import_command.h"
#include "commands/print_screen_command.h"
#include "commands/recent_files.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "document/nothing_shows.h"
#include "document/playback_status.h"
#include "engine/standard_emitter.h"
#include "gallery/effect_templates.h"
#include "gallery/template_gallery.h"
#include "runtime/emitter_reader.h"
#include "inspector/inspector_panel.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace {

// The path is in the file system's encoding, hence the file name converter. Only the last part is
// kept: "/a/fire.spe" shows as "fire.spe".
wxString file_name_shown(const std::string& path) {
  return wxFileName(wxString(path.c_str(), *wxConvFileName)).GetFullName();
}

// "&Undo Change Lifespan", or a disabled "&Undo" when there is nothing to undo.
void show_history_item(wxMenuBar* bar, int id, const std::string& edit) {
  wxMenuItem* item = bar ? bar->FindItem(id) : nullptr;
  if (!item) return;
  item->SetItemLabel(menu_label(id, edit));
  item->Enable(!edit.empty());
}

// The texture of `name` in `view`'s context, which every texture of the
// editor lives in, loaded by the process-wide cache.
std::optional<std::uint32_t> texture_in_view(TestGLCanvas& view, const std::string& name) {
  // Textures belong to a context, so the cache may be asked only while the view's is current;
  // otherwise the caller gets no texture.
  if (!view.MakeContextCurrent()) return std::nullopt;
  return texture_cache::instance().texture_of(name);
}

// About twice a second: often enough to follow, rarely enough to cost nothing.
constexpr int status_update_ms = 500;

}  // namespace

// Speed items have consecutive ids, one for each entry of playback_speeds: with five speeds the
// range would cover offsets 0 to 4. A longer list widens the range by itself, but needs that many
// free ids after id_first_speed. The handlers of both ranges find out from the event's id which
// item was meant.
wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_new, MyFrame::OnNew)
  EVT_MENU(id_new_from_template, MyFrame::OnNewFromTemplate)
  EVT_MENU(id_quit, MyFrame::OnQuit)
  EVT_CLOSE(MyFrame::OnClose)
  EVT_MENU(id_undo, MyFrame::OnUndo)
  EVT_MENU(id_redo, MyFrame::OnRedo)
  EVT_MENU(id_change_persp_matrix, MyFrame::OnChangePerspMatrix)
  EVT_MENU(id_change_parameters, MyFrame::OnChangeParameters)
  EVT_MENU(id_change_color_map, MyFrame::OnChangeColorMap)
  EVT_MENU(id_export_particle_info, MyFrame::OnExportParticleInfo)
  EVT_MENU(id_import_particle_info, MyFrame::OnImportParticleInfo)
  EVT_MENU(id_open, MyFrame::OnOpen)
  EVT_MENU(id_save, MyFrame::OnSave)
  EVT_MENU(id_save_as, MyFrame::OnSaveAs)
  EVT_MENU(id_change_bitmap, MyFrame::OnChangeBitmap)
  EVT_MENU(id_print_screen, MyFrame::OnPrintScreen)
  EVT_MENU(id_export_frames, MyFrame::OnExportFrames)
  EVT_MENU(id_pause_resume, MyFrame::OnPauseResume)
  EVT_MENU(id_step_frame, MyFrame::OnStepFrame)
  EVT_MENU(id_restart, MyFrame::OnRestart)
  EVT_MENU(id_new_seed, MyFrame::OnNewSeed)
  EVT_MENU(id_replay_one_shots, MyFrame::OnReplayOneShots)
  EVT_MENU(id_overdraw, MyFrame::OnOverdraw)
  EVT_MENU(id_slower, MyFrame::OnSlower)
  EVT_MENU(id_faster, MyFrame::OnFaster)
  EVT_MENU_RANGE(id_first_speed, id_first_speed + int(playback_speeds.size()) - 1, MyFrame::OnSpeed)
  EVT_MENU(id_status_bar, MyFrame::OnStatusBar)
  EVT_MENU(id_inspector, MyFrame::OnInspector)
  EVT_MENU(id_handles, MyFrame::OnHandles)
  EVT_MENU(id_record_path, MyFrame::OnRecordPath)
  EVT_MENU(id_clear_path, MyFrame::OnClearPath)
  EVT_MENU(id_background_colour, MyFrame::OnBackgroundColour)
  EVT_TIMER(wxID_ANY, MyFrame::OnStatusTimer)
  EVT_CHAR_HOOK(MyFrame::OnCharHook)
  EVT_MENU_RANGE(id_first_recent_file, id_last_recent_file, MyFrame::OnOpenRecent)
  EVT_MENU(id_reload_textures, MyFrame::OnReloadTextures)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(const std::optional<wxRect>& placement, const kept_settings& settings)
    : wxFrame(nullptr, wxID_ANY, "Brismere"),
      document([this](const std::string& name) { return texture_in_view(*canvas, name); },
               frame_loop_now()),
      view_and_inspector(new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                              wxSP_LIVE_UPDATE | wxSP_NOBORDER)),
      canvas(new TestGLCanvas(view_and_inspector, document)),
      inspector(new inspector_panel(view_and_inspector, document.session(), *canvas,
                                    [this](const wxString& refusal) {
                                      // Refusals from the inspector take the same way as the
                                      // frame's own messages: some seconds in the first status
                                      // field, with no dialog to close.
                                      ShowStatusMessage(refusal);
                                    })) {
  // A wider window widens the view; the inspector keeps its width.
  view_and_inspector->SetSashGravity(1.0);
  // A minimum above zero also keeps the user from dragging the sash to the edge, which would
  // unsplit the window and leave the Inspector menu item checked.
  view_and_inspector->SetMinimumPaneSize(FromDIP(100));
  // Starts with one pane, so IsSplit() is false until ShowInspector splits the window. The
  // inspector is already a child of the splitter and has to be hidden by hand until then.
  view_and_inspector->Initialize(canvas);
  inspector->Hide();
  // Only the user's own move of the sash sets the inspector's width: one
  // made by the window's size follows the window.
  view_and_inspector->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& event) {
    event.Skip();
    // Measured from the sash to the right edge, so the sash itself is included: in a client area
    // 1000 wide with the sash at 700 this is 300. ShowInspector subtracts the same measure and
    // gets 700 back.
    inspector_width_ = view_and_inspector->GetClientSize().x - event.GetSashPosition();
  });
  // Needed before SetSize, since InspectorWidth() reads it for the size of a first run.
  inspector_width_ = settings.inspector_width;
  // A first run: the view 640 wide as it always was, with the inspector
  // beside it when shown.
  SetSize(placement.value_or(
      wxRect(50, 50, 640 + (settings.inspector_shown ? InspectorWidth() : 0), 480)));
  auto* recent_menu = new wxMenu;
  SetMenuBar(make_main_menu_bar(recent_menu));
  recent = std::make_unique<recent_files>(recent_menu, id_first_recent_file, id_no_recent_files);
  wxStatusBar* bar = CreateStatusBar(playback_status_field_count);
  ShowStatusFields(*bar, false);
  // Which figures have room depends on the bar's width.
  bar->Bind(wxEVT_SIZE, [this, bar](wxSizeEvent& event) {
    // Passes on the present state of the limit field; only the widths are worked out anew.
    ShowStatusFields(*bar, limit_field_shown_);
    event.Skip();
  });
  // Narrower than its menus, GTK cannot lay the window out (it complains
  // with a critical), and a view of a few pixels shows nothing.
  // The status bar's figures keep their widths and leave the particle count
  // some room.
  SetMinClientSize(wxSize(std::max({GetMenuBar()->GetBestSize().x, FromDIP(320),
                                    status_bar_fixed_width(*GetStatusBar()) + FromDIP(40)}),
                          FromDIP(160)));
  // The view is where files land.
  canvas->SetDropTarget(new emitter_drop_target(*this));
  // The callback uses `this`, so the registration is kept in a member for the destructor to
  // cancel. The call after it shows the state that exists before any change is reported.
  edit_state_followed_ = document.session().on_change([this] { ShowEditState(); });
  ShowEditState();
  Show(true);
  // The view's context can be had once the window is shown: the effect's
  // texture loads now, before the first frame.
  canvas->MakeContextCurrent();
  // Needs the menu bar, the status bar and both panes made above, and starts the status timer as
  // its last step.
  ApplySettings(settings);
  // The playback keys are the view's: it has the keyboard at start, not the
  // inspector's first field.
  canvas->SetFocus();
}

MyFrame::~MyFrame() {
  // Get(false) creates no config object, so nothing is written when none is installed.
  // CurrentSettings reads the canvas, the splitter and the document, which is why this comes
  // before the deletions below.
  if (wxConfigBase* config = wxConfigBase::Get(false)) {
    write_kept_settings(*config, CurrentSettings());
  }
  // From here on no change in the session may reach ShowEditState, whose windows are about to go.
  edit_state_followed_.cancel();
  // The open editors and the view hold the document: they go first, while
  // it still exists (the frame's own destruction would delete them after
  // its members).
  const wxWindowList children = GetChildren();
  // Walks a copy of the list, because each deletion takes the child out of the frame's own.
  for (wxWindow* child : children) {
    // A child already being deleted is left to the destruction under way; deleting it here would
    // do so twice.
    if (child->IsTopLevel() && !child->IsBeingDeleted()) delete child;
  }
  // Takes the canvas and the inspector with it, as both are its children, even while the inspector
  // is hidden.
  delete view_and_inspector;
}

// Builds the title and both history items anew from the session, so it can be called at any time
// without knowing what changed. A file goes before a name: with unsaved changes, "/a/fire.spe"
// gives a title starting with "*fire.spe", and an effect with neither shows only the mark and the
// program's name.
void MyFrame::ShowEditState() {
  const edit_session& session = document.session();
  const wxString mark = session.has_unsaved_changes() ? "*" : "";
  const wxString file = !session.file().empty()
                           ? file_name_shown(session.file()) + L" \u2014 "
                       : !session.name().empty() ? wxString::FromUTF8(session.name()) + L" \u2014 "
                                                 : wxString();
  SetTitle(mark + file + "Brismere");

  show_history_item(GetMenuBar(), id_undo, session.history().undo_name());
  show_history_item(GetMenuBar(), id_redo, session.history().redo_name());
}

// Menu, drop, recent files and command line all import through here. A path is noted as recent
// only after its import succeeded.
bool MyFrame::ImportEmitterFile(const std::string& path) {
  if (!import_emitter_file(path, document, *canvas)) return false;
  NoteRecentFile(path);
  return true;
}

// False when no path was chosen or when saving failed. AskBeforeLeaving passes this on, so the
// effect stays open in both cases.
bool MyFrame::ExportEmitterFile(const wxString& title) {
  const std::optional<std::string> path = choose_file_to_save(this, folders.emitter_files, title);
  return path && SaveEmitterFile(*path);
}

// The session is marked only after the file has been written: a failed save leaves the session and
// the recent files as they were.
bool MyFrame::SaveEmitterFile(const std::string& path) {
  if (!save_emitter_file(path, document.emitter())) return false;
  document.session().mark_saved(path);
  NoteRecentFile(path);
  ShowStatusMessage("Saved " + file_name_shown(path));
  return true;
}

void MyFrame::NoteRecentFile(const std::string& path) { recent->add(path); }

// Returns true when the caller may drop the present effect. The two texts name the same act in two
// forms, such as "quitting" for the question and "quit" for the warning about lost changes.
bool MyFrame::AskBeforeLeaving(const wxString& leaving, const wxString& leave) {
  const edit_session& session = document.session();
  if (!session.has_unsaved_changes()) return true;
  wxMessageDialog question(this, "Export the changed settings before " + leaving + "?",
                           "Brismere", wxYES_NO | wxCANCEL | wxICON_WARNING);
  const wxString lost = "If you " + leave + " without exporting, the changes are lost.";
  question.SetExtendedMessage(
      session.file().empty()
          ? "The settings have not been exported. " + lost
          : "The settings differ from " + file_name_shown(session.file()) + ". " + lost);
  question.SetYesNoCancelLabels(L"&Export\u2026", "&Discard Changes", "&Cancel");
  switch (question.ShowModal()) {
    case wxID_YES:
      // Choosing to export is not yet leave to go on: that takes a file actually written.
      return ExportEmitterFile(export_particle_info_title);
    case wxID_NO:
      return true;
    // Cancel, or any other way out of the dialog, means staying.
    default:
      return false;
  }
}

// The question comes before any change, so that a cancel leaves both the effect and its texture
// folder alone. The folder is set before the new settings, so that their texture names are looked
// up in the right place.
void MyFrame::StartNewEffect(const emitter_settings& settings, const std::string& name,
                             const std::filesystem::path& texture_folder) {
  if (!AskBeforeLeaving("starting a new effect", "start a new effect")) return;
  canvas->SetEmitterFolder(texture_folder);
  document.start_new(settings, name, frame_loop_now());
  // The same texture name may find another picture in the new folder.
  document.session().bind_texture();
  canvas->Refresh(false);
}

void MyFrame::OnNew(wxCommandEvent&) { StartNewEffect(emitter_settings{}, {}, {}); }

void MyFrame::OnNewFromTemplate(wxCommandEvent&) {
  // The gallery borrows the view's context: the first callback makes it current, the second finds
  // textures through the same cache as the effect's.
  template_gallery gallery(this, templates_in(templates_folder()),
                           {[this] { return canvas->MakeContextCurrent(); },
                            [this](const std::string& name) {
                              return texture_in_view(*canvas, name);
                            }});
  // OK with no template chosen counts as a cancel.
  if (gallery.ShowModal() != wxID_OK || !gallery.chosen()) return;
  const effect_template chosen = *gallery.chosen();
  emitter_settings settings;
  // Read before StartNewEffect is called, so a template that cannot be read costs neither a
  // question about unsaved changes nor the open effect.
  try {
    settings = settings_of(read_standard_emitter(chosen.file.string()));
  } catch (const std::runtime_error& failure) {
    wxLogError("The template \"%s\" could not be read: %s.", wxString::FromUTF8(chosen.name),
               wxString(failure.what(), wxConvFile));
    return;
  }
  // Its textures lie beside the templates folder.
  StartNewEffect(settings, chosen.name, chosen.file.parent_path().parent_path());
}

// Goes through Close() instead of destroying the frame, so that OnClose can ask about unsaved
// changes.
void MyFrame::OnQuit(wxCommandEvent&) { Close(); }

void MyFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed skips the question, since no answer could stop it.
  if (event.CanVeto() && !AskBeforeLeaving("quitting", "quit")) {
    event.Veto();
    return;
  }
  // The frame is deleted later, once pending events are handled; its destructor then writes the
  // settings.
  Destroy();
}

void MyFrame::OnUndo(wxCommandEvent&) { document.session().undo(); }

void MyFrame::OnRedo(wxCommandEvent&) { document.session().redo(); }

// The editors are made with new and no pointer is kept: as children of the frame, those still open
// are deleted in its destructor. They hold the session's address, so the document has to outlive
// them.
void MyFrame::OnChangePerspMatrix(wxCommandEvent&) {
  new PerspMatrixDialog(this, &document.session());
}

void MyFrame::OnChangeParameters(wxCommandEvent&) {
  new TweakParamsDialog(this, &document.session());
}

void MyFrame::OnChangeColorMap(wxCommandEvent&) { new ColorMapDialog(this, &document.session()); }

void MyFrame::OnExportParticleInfo(wxCommandEvent&) {
  ExportEmitterFile(export_particle_info_title);
}

void MyFrame::OnImportParticleInfo(wxCommandEvent&) {
  const auto path =
      choose_file_to_import(this, folders.emitter_files, import_particle_info_title);
  if (path) ImportEmitterFile(*path);
}

void MyFrame::OnOpen(wxCommandEvent&) {
  if (const auto path = choose_file_to_import(this, folders.emitter_files, open_title))
    ImportEmitterFile(*path);
}

void MyFrame::OnSave(wxCommandEvent&) {
  // A copy, so that the path stays the same while SaveEmitterFile hands it back to the session.
  const std::string file = document.session().file();
  // With no file to write to yet, Save acts as Save As.
  if (file.empty()) {
    ExportEmitterFile(save_as_title);
  } else {
    SaveEmitterFile(file);
  }
}

void MyFrame::OnSaveAs(wxCommandEvent&) { ExportEmitterFile(save_as_title); }

void MyFrame::OnChangeBitmap(wxCommandEvent&) {
  new TweakBitmapDialog(this, canvas, &document.session());
}

void MyFrame::OnPrintScreen(wxCommandEvent&) {
  run_print_screen_command(this, canvas, folders.screenshots);
}

void MyFrame::OnExportFrames(wxCommandEvent&) {
  run_export_frames_command(this, document, *canvas,
                            [this](const wxString& written) { ShowStatusMessage(written); });
}

// Uses the same functions as the menu handlers wherever an item has a check mark, so that the
// marks agree with the state from the start.
void MyFrame::ApplySettings(const kept_settings& settings) {
  const auto speed = std::find(playback_speeds.begin(), playback_speeds.end(), settings.speed);
  // A kept speed that equals no entry falls back to index 2, the third one, so playback_speeds
  // must have at least three.
  ChooseSpeed(speed == playback_speeds.end() ? 2 : std::size_t(speed - playback_speeds.begin()));
  canvas->SetBackground(settings.background);
  ShowStatusBar(settings.status_bar_shown);
  ReplayOneShots(settings.replay_one_shots);
  // Has to precede ShowInspector, which places the sash by it.
  inspector_width_ = settings.inspector_width;
  ShowInspector(settings.inspector_shown);
  ShowHandles(settings.handles_shown);
  ShowPlaybackState();
  status_timer.Start(status_update_ms);
}

// The counterpart of ApplySettings: a setting added to one belongs in the other too, or it is lost
// between runs.
kept_settings MyFrame::CurrentSettings() const {
  kept_settings settings;
  settings.speed = document.player().speed();
  settings.background = canvas->Background();
  settings.status_bar_shown = GetStatusBar() && GetStatusBar()->IsShown();
  settings.replay_one_shots = document.player().replays_one_shots();
  settings.inspector_shown = IsInspectorShown();
  // Still without a value if none was kept and the user has not moved the sash; the next run then
  // works the width out again.
  settings.inspector_width = inspector_width_;
  settings.handles_shown = canvas->HandlesShown();
  // A minimised or maximised window's rectangle is not the one to reopen.
  if (!IsIconized() && !IsMaximized()) {
    const wxRect rect = GetRect();
    settings.window = window_placement{rect.x, rect.y, rect.width, rect.height};
  } else if (const wxConfigBase* config = wxConfigBase::Get(false)) {
    // Carries the rectangle stored earlier over, so that writing the settings does not lose it.
    settings.window = read_kept_settings(*config).window;
  }
  return settings;
}

// Writes in layers, each over the one before: the playback figures, the reason why nothing shows,
// the overdraw figures, and a message whose time is not up. Field 0 ends with the last that
// applies, so the order of the steps is their priority.
void MyFrame::UpdateStatusBar() {
  wxStatusBar* bar = GetStatusBar();
  if (!bar || !bar->IsShown()) return;
  const auto fields = playback_status_fields(document.take_figures(frame_loop_now()));
  const bool limit_shown = !fields[limit_status_field].empty();
  // Laid out again only when the limit field appears or goes, and before the loop, which reads the
  // list of shown fields.
  if (limit_shown != limit_field_shown_) ShowStatusFields(*bar, limit_shown);
  for (int i = 0; i < playback_status_field_count; ++i) {
    // A field the layout has no room for is cleared, so no old or cut-off text stays in it.
    bar->SetStatusText(status_fields_shown_[std::size_t(i)] ? wxString::FromUTF8(fields[i]) : "", i);
  }
  // An empty view needs its reason more than a count of nothing.
  const std::string nothing_shows = why_nothing_shows(document.emitter());
  if (!nothing_shows.empty()) bar->SetStatusText(wxString::FromUTF8(nothing_shows), 0);
  // The figures of the heat picture shown instead of the effect, in the
  // first two fields, which are narrow.
  if (canvas->ShowsOverdraw()) {
    const overdraw_figures& overdraw = canvas->LastOverdraw();
    bar->SetStatusText("Overdraw mean " + overdraw_mean_text(overdraw), 0);
    bar->SetStatusText("largest " + std::to_string(overdraw.largest), 1);
  }
  // The message goes at the first update after its deadline, so with an update every 500 ms it may
  // stay about half a second longer.
  if (std::chrono::steady_clock::now() < status_message_until_)
    bar->SetStatusText(status_message_, 0);
}

// Sets two members that UpdateStatusBar relies on: limit_field_shown_ tells it when the layout is
// out of date, status_fields_shown_ which texts to leave empty.
void MyFrame::ShowStatusFields(wxStatusBar& bar, bool limit_shown) {
  limit_field_shown_ = limit_shown;
  const status_field_layout layout = status_field_widths(bar, limit_shown);
  status_fields_shown_ = layout.shown;
  // Reads one width for each status field, so the layout has to supply that many, hidden fields
  // included.
  bar.SetStatusWidths(playback_status_field_count, layout.widths.data());
}

// A new message replaces the present one and starts the time afresh. With the bar hidden nothing
// is drawn, but the message still appears if the bar is shown before its time is up.
void MyFrame::ShowStatusMessage(const wxString& message) {
  constexpr auto shown_for = std::chrono::seconds(8);
  status_message_ = message;
  status_message_until_ = std::chrono::steady_clock::now() + shown_for;
  UpdateStatusBar();
}

// Each playback command shows its result at once, paused or not.
void MyFrame::OnPauseResume(wxCommandEvent&) {
  document.toggle_pause(frame_loop_now());
  canvas->Refresh(false);
  ShowPlaybackState();
}

void MyFrame::OnStepFrame(wxCommandEvent&) {
  document.step_once(frame_loop_now());
  canvas->Refresh(false);
  ShowPlaybackState();
}

void MyFrame::OnRestart(wxCommandEvent&) {
  document.restart(frame_loop_now());
  canvas->Refresh(false);
}

void MyFrame::OnNewSeed(wxCommandEvent&) {
  document.new_seed(frame_loop_now());
  canvas->Refresh(false);
}

void MyFrame::OnReplayOneShots(wxCommandEvent& event) { ReplayOneShots(event.IsChecked()); }

void MyFrame::ReplayOneShots(bool replays) {
  // Check() sends no menu event, so setting the mark here does not lead back into
  // OnReplayOneShots.
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_replay_one_shots)) item->Check(replays);
  document.set_replays_one_shots(replays);
}

void MyFrame::OnOverdraw(wxCommandEvent& event) {
  canvas->ShowOverdraw(event.IsChecked());
  // The first two fields change their meaning with this mode, so they are not left to the next
  // tick.
  UpdateStatusBar();
}
void MyFrame::OnRecordPath(wxCommandEvent&) {
  // One item both starts and ends a recording; the document's state decides which, not a check
  // mark.
  if (document.recording()) {
    document.finish_recording(frame_loop_now());
  } else {
    document.start_recording(frame_loop_now());
  }
  canvas->Refresh(false);
}

void MyFrame::OnClearPath(wxCommandEvent&) { document.clear_path(); }

void MyFrame::OnSlower(wxCommandEvent&) {
  const auto speed =
      std::find(playback_speeds.begin(), playback_speeds.end(), document.player().speed());
  // Nothing happens at the slowest speed. A speed not in the list gives end(), and one before that
  // is the last entry.
  if (speed != playback_speeds.begin()) ChooseSpeed(std::size_t(speed - playback_speeds.begin()) - 1);
}

void MyFrame::OnFaster(wxCommandEvent&) {
  const auto speed =
      std::find(playback_speeds.begin(), playback_speeds.end(), document.player().speed());
  const std::size_t next = std::size_t(speed - playback_speeds.begin()) + 1;
  // At the last entry `next` equals the size and nothing happens; with a speed not in the list it
  // is one more, with the same result.
  if (next < playback_speeds.size()) ChooseSpeed(next);
}

// The distance from the first id is the index: id_first_speed + 2 chooses playback_speeds[2]. The
// range in the event table keeps it inside the list.
void MyFrame::OnSpeed(wxCommandEvent& event) { ChooseSpeed(std::size_t(event.GetId() - id_first_speed)); }

// The index must be below playback_speeds.size(); it is not checked here. Marking the item matters
// for Slower, Faster and the kept settings, which do not come from a click on it.
void MyFrame::ChooseSpeed(std::size_t index) {
  document.set_speed(playback_speeds[index], frame_loop_now());
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_first_speed + int(index))) item->Check();
  ShowPlaybackState();
}

void MyFrame::OnStatusBar(wxCommandEvent& event) { ShowStatusBar(event.IsChecked()); }

void MyFrame::ShowStatusBar(bool shown) {
  // Marked before the early return, so menu and bar agree even when there is nothing to change.
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_status_bar)) item->Check(shown);
  wxStatusBar* bar = GetStatusBar();
  if (!bar || bar->IsShown() == shown) return;
  bar->Show(shown);
  // The view takes the space back, or gives it up.
  SendSizeEvent();
  // Updates are skipped while the bar is hidden, so its fields are brought up to date here.
  UpdateStatusBar();
}

void MyFrame::OnInspector(wxCommandEvent&) { ShowInspector(!IsInspectorShown()); }

// The split itself is the state, with no separate flag to keep in step.
bool MyFrame::IsInspectorShown() const { return view_and_inspector->IsSplit(); }

// The default adds the sash to the width of the rows, because a width set by the user includes it
// too.
int MyFrame::InspectorWidth() const {
  return inspector_width_.value_or(inspector->width_for_rows() + view_and_inspector->GetSashSize());
}

void MyFrame::ShowInspector(bool shown) {
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_inspector)) item->Check(shown);
  if (shown == IsInspectorShown()) return;
  const int width = view_and_inspector->GetClientSize().x;
  if (shown) {
    // The splitter counts the sash position from the left: a client area 900 wide and an inspector
    // of 260 put it at 640.
    view_and_inspector->SplitVertically(canvas, inspector, width - InspectorWidth());
  } else {
    // Only hides the inspector; it stays a child of the splitter and can be shown again.
    view_and_inspector->Unsplit(inspector);
  }
}

void MyFrame::OnHandles(wxCommandEvent& event) { ShowHandles(event.IsChecked()); }

void MyFrame::ShowHandles(bool shown) {
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_handles)) item->Check(shown);
  canvas->ShowHandles(shown);
}

// Reads the pause state back from the player, so a caller needs to know only that playback may
// have changed.
void MyFrame::ShowPlaybackState() {
  if (wxMenuItem* item = GetMenuBar()->FindItem(id_pause_resume)) {
    item->SetItemLabel(pause_item_label(document.player().paused()));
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
  // The dialog is given no alpha, so the colour is made opaque here whatever it was before.
  canvas->SetBackground(packed_color{chosen.Red(), chosen.Green(), chosen.Blue(), 255});
}

void MyFrame::OnStatusTimer(wxTimerEvent&) { UpdateStatusBar(); }

// A plain key typed into a field of the inspector is the field's: "." or
// Space there is text, not a playback command. Keys with Ctrl or Alt, and
// the function keys, stay the menus'.
bool MyFrame::IsFieldKey(const wxKeyEvent& event) const {
  wxWindow* focus = wxWindow::FindFocus();
  const int key = event.GetKeyCode();
  // Shift is not among the modifiers tested, so a capital letter is still the field's, while
  // Ctrl+Z is looked up as a command.
  return focus && inspector->IsDescendant(focus) &&
         (event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT)) == 0 &&
         !(key >= WXK_F1 && key <= WXK_F24);
}

// Sees a key before the focused window does. 0 stands for no command, and such a key is skipped so
// that it goes on to that window; a key with a command ends here.
void MyFrame::OnCharHook(wxKeyEvent& event) {
  const int command =
      IsFieldKey(event) ? 0 : command_for_key(event.GetKeyCode(), event.GetModifiers());
  if (command == 0) {
    event.Skip();
    return;
  }
  // Sent through the event table, so the key needs no handler of its own.
  wxCommandEvent menu_event(wxEVT_MENU, command);
  menu_event.SetEventObject(this);
  ProcessWindowEvent(menu_event);
}

void MyFrame::OnOpenRecent(wxCommandEvent& event) {
  const auto path = recent->file_of(event.GetId());
  if (!path) return;
  // With an error code passed, exists() reports a failure through it instead of throwing.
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
  canvas->ReloadTextures(true);
  ShowStatusMessage("Textures reloaded");
}

}  // namespace brismere
