#pragma once

#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/string.h>

class wxMenu;
class wxMenuBar;

namespace brismere {

// The main window's menus, defined once: every command's id, its label, the
// key the menu shows for it, its help text and the other keys that give the
// same command. The menu bar, the keys the main window and the editors catch
// and the labels that change while the program runs are all made from here.

// Menu command ids of the main window.
enum menu_id : int {
  id_print_screen = 132,
  id_new = 160,
  id_new_from_template = 161,
  id_export_frames = 300,
  id_change_persp_matrix = 150,
  id_change_parameters = 152,
  id_change_bitmap = 153,
  id_change_color_map = 154,
  id_export_particle_info = 155,
  id_import_particle_info = 156,
  id_open = 157,
  id_save = 158,
  id_save_as = 159,
  // The "Open Recent" entries, newest first: ten ids from here.
  id_first_recent_file = 260,
  id_last_recent_file = 269,
  id_open_recent = 270,
  // The disabled "(none)" that Open Recent shows while it lists no file.
  id_no_recent_files = 272,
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
  id_new_seed = 292,
  id_replay_one_shots = 293,
  id_overdraw = 294,
  id_inspector = 298,
  id_handles = 295,
  id_record_path = 296,
  id_clear_path = 297,
};

// A key with its modifiers (wxMOD_* flags), as key events report it.
struct command_key {
  int key_code;
  int modifiers;
};

// The menu bar of the main window, with `recent_files` (filled by whoever
// keeps the list) as File > Open Recent.
wxMenuBar* make_main_menu_bar(wxMenu* recent_files);

// The label of command `id` with `detail` after its name ("&Undo Change
// Lifespan"), then the key it shows.
wxString menu_label(int id, const std::string& detail = {});

// The Pause/Resume item's label for the playback state.
wxString pause_item_label(bool paused);

// The command (a menu id) a key stands for, or 0: the keys the menus show
// and the others listed with them. The main window acts on them before its
// view sees the key, because GTK's menu accelerators never see plain keys
// such as Space or Right while the OpenGL view has the focus.
int command_for_key(int key_code, int modifiers);

// Every key of command `id`: the one its item shows, then the others.
std::vector<command_key> keys_of(int id);

}  // namespace brismere
