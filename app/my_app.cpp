#include "app/my_app.h"

#include <wx/menu.h>

#include "app/emitter_drop_target.h"
#include "app/my_frame.h"
#include "render/test_gl_canvas.h"

namespace {

wxMenu* make_file_menu(wxMenu* recent_menu) {
  auto* menu = new wxMenu;
  menu->Append(id_print_screen, "&Print Screen", "");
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

wxMenu* make_view_menu() {
  auto* menu = new wxMenu;
  menu->Append(id_reload_textures, "&Reload Textures\tF5",
               "Read every particle texture again from its file");
  return menu;
}

}  // namespace

bool MyApp::OnInit() {
  auto* frame = new MyFrame(nullptr, "Brismere", wxPoint(50, 50), wxSize(640, 480));

  auto* recent_menu = new wxMenu;
  auto* menu_bar = new wxMenuBar;
  menu_bar->Append(make_file_menu(recent_menu), "&File");
  menu_bar->Append(make_edit_menu(), "&Edit");
  menu_bar->Append(make_tweak_menu(), "&Tweak");
  menu_bar->Append(make_view_menu(), "&View");
  frame->SetMenuBar(menu_bar);
  frame->UseRecentFilesMenu(recent_menu);

  frame->canvas = new TestGLCanvas(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                   "TestGLCanvas");
  // The canvas covers the whole client area, so it is where files land.
  frame->canvas->SetDropTarget(new emitter_drop_target(*frame));
  frame->Show(true);
  frame->canvas->StartEmitter();
  frame->StartEditing();
  if (!emitter_file.empty()) frame->ImportEmitterFile(emitter_file);
  return true;
}
