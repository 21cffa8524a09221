#include "app/my_app.h"

#include <algorithm>
#include <chrono>

#include <wx/config.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "app/emitter_drop_target.h"
#include "app/my_frame.h"
#include "app/playback_status.h"
#include "engine/standard_emitter.h"
#include "heap/idle_heap.h"
#include "render/test_gl_canvas.h"
#include "settings/app_config.h"
#include "settings/kept_settings.h"

namespace brismere {

namespace {

// Fields share the bar in proportion to the widest text each can show (the
// particle count without its notes), so that at the default size no figure
// is cut short, and a narrow window narrows them all alike instead of
// leaving the first a negative width.
void size_status_fields(wxStatusBar& bar) {
  playback_figures widest;
  widest.live_particles = max_live_particles;
  widest.steps_per_second = 999.9;
  widest.frames_per_second = 999.9;
  widest.last_draw_ms = 9999.9;
  const int margin = bar.GetTextExtent("M").x;
  int weights[playback_status_field_count] = {};
  for (bool paused : {false, true}) {
    for (int speed : playback_speeds) {
      widest.paused = paused;
      widest.speed = speed;
      const auto fields = playback_status_fields(widest);
      for (int i = 0; i < playback_status_field_count; ++i) {
        const int needed = bar.GetTextExtent(wxString::FromUTF8(fields[i])).x + margin;
        weights[i] = std::min(weights[i], -needed);
      }
    }
  }
  bar.SetStatusWidths(playback_status_field_count, weights);
}

wxMenu* make_file_menu(wxMenu* recent_menu) {
  auto* menu = new wxMenu;
  menu->Append(id_print_screen, "&Print Screen", "");
  menu->Append(id_export_frames, wxString::FromUTF8("Export &Frames\u2026\tCtrl+Shift+E"), "");
  menu->Append(id_open_recent, "Open &Recent", recent_menu, "");
  menu->Append(id_quit, "&Quit", "");
  return menu;
}

// The items' labels follow the edit they would act on (MyFrame).
wxMenu* make_edit_menu() {
  auto* menu = new wxMenu;
  menu->Append(id_undo, "&Undo\tCtrl+Z", "");
  menu->Append(id_redo, "&Redo\tCtrl+Shift+Z", "");
  return menu;
}

wxMenu* make_tweak_menu() {
  auto* menu = new wxMenu;
  menu->Append(id_export_particle_info, "&Export Particle Info", "");
  menu->Append(id_import_particle_info, "&Import Particle Info", "");
  menu->Append(id_change_persp_matrix, "&Change Perspective Matrix", "");
  menu->Append(id_change_bitmap, "&Change Bitmap", "");
  menu->Append(id_change_parameters, "&Change Paramaters", "");
  menu->Append(id_change_color_map, "&Change Color Map", "");
  return menu;
}

wxMenu* make_playback_menu() {
  auto* menu = new wxMenu;
  menu->Append(id_pause_resume, "&Pause\tSpace", "Stops or continues the effect");
  // GTK refuses an unmodified arrow key as a menu shortcut, so the label
  // names it; both keys work (see playback_keys.h).
  menu->Append(id_step_frame, "&Step One Frame (Right Arrow)\t.",
               "Pauses and advances the effect by one step");
  menu->Append(id_restart, "&Restart\tCtrl+R",
               "Drops every particle and replays the effect from its start");
  menu->AppendSeparator();
  menu->Append(id_slower, "Sl&ower\t[", "Halves the speed");
  menu->Append(id_faster, "&Faster\t]", "Doubles the speed");
  for (std::size_t i = 0; i < playback_speeds.size(); ++i) {
    menu->AppendRadioItem(id_first_speed + int(i),
                          wxString::FromUTF8(speed_label(playback_speeds[i]) + " Speed"),
                          wxString::Format("%d steps per second", playback_speeds[i]));
  }
  return menu;
}

wxMenu* make_view_menu() {
  auto* menu = new wxMenu;
  menu->AppendCheckItem(id_status_bar, "&Status Bar", "Shows or hides the live figures");
  menu->Append(id_background_colour, "&Background Colour...", "Chooses the colour behind the particles");
  menu->AppendSeparator();
  menu->Append(id_reload_textures, "&Reload Textures\tF5",
               "Read every particle texture again from its file");
  return menu;
}

// The kept placement when it still lands on a display; a first run's otherwise.
wxRect initial_placement(const kept_settings& settings) {
  const wxRect first_run(50, 50, 640, 480);
  if (!settings.window) return first_run;
  const window_placement& kept = *settings.window;
  const wxRect rect(kept.x, kept.y, kept.width, kept.height);
  // A display that was unplugged must not leave the window out of reach.
  if (wxDisplay::GetFromPoint(rect.GetTopLeft() + wxSize(std::min(rect.width, 100) / 2, 10)) ==
      wxNOT_FOUND) {
    return first_run;
  }
  return rect;
}

}  // namespace

bool MyApp::OnInit() {
  // First, so that everything after it keeps its settings in the user's file.
  install_app_config(user_settings_file());
  const kept_settings settings = read_kept_settings(*wxConfigBase::Get());
  Bind(wxEVT_IDLE, &MyApp::OnIdle, this);
  const wxRect placement = initial_placement(settings);
  auto* frame = new MyFrame(nullptr, "Brismere", placement.GetPosition(), placement.GetSize());

  auto* recent_menu = new wxMenu;
  auto* menu_bar = new wxMenuBar;
  menu_bar->Append(make_file_menu(recent_menu), "&File");
  menu_bar->Append(make_edit_menu(), "&Edit");
  menu_bar->Append(make_tweak_menu(), "&Tweak");
  menu_bar->Append(make_playback_menu(), "&Playback");
  menu_bar->Append(make_view_menu(), "&View");
  frame->SetMenuBar(menu_bar);
  frame->UseRecentFilesMenu(recent_menu);
  size_status_fields(*frame->CreateStatusBar(playback_status_field_count));

  frame->canvas = new TestGLCanvas(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                   "TestGLCanvas");
  // The canvas covers the whole client area, so it is where files land.
  frame->canvas->SetDropTarget(new emitter_drop_target(*frame));
  frame->Show(true);
  frame->canvas->StartEmitter();
  frame->StartEditing();
  frame->ApplySettings(settings);
  if (!emitter_file.empty()) frame->ImportEmitterFile(emitter_file);
  return true;
}

void MyApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  if (!heap_return.reading_due(now) || !heap_return.return_due(idle_heap_bytes(), now)) return;
  give_idle_heap_back();
  heap_return.returned(idle_heap_bytes());
}

int MyApp::OnExit() {
  close_app_config();
  return wxApp::OnExit();
}

}  // namespace brismere
