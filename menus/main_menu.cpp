/*
 * Builds the menu bar from one table and answers questions about labels and keys from that same
 * table, so that the key a menu shows and the command a key press finds stay in step.
 * make_main_menu_bar walks the table to create the wx menus; the label and key functions look an
 * item up by id through item_of. Keys are stored as text: with_key joins them to a label for wx to
 * read, and parsed_key turns them into the code and modifiers that command_for_key compares.
 */
#include "menus/main_menu.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include "document/playback_status.h"
#include "document/playback.h"

namespace brismere {

namespace {

// Decides how make_main_menu_bar adds the item: recent_files hangs the submenu passed in under it,
// and speeds becomes one radio item for each playback speed.
enum class item_kind { normal, check, separator, recent_files, speeds };

// One item of a menu. Keys are written as the menu shows them ("Ctrl+Z").
struct menu_item {
  item_kind kind;
  // For speeds this is the first of a run of consecutive ids, one for each playback speed.
  int id;
  const char* label;  // UTF-8
  const char* key;    // the key the item shows; empty for none
  // For speeds this is a format whose %d receives the speed.
  const char* help;
  // Further keys for the same command. They are not joined to the label, so wx does not act on
  // them by itself; they are found through keys_of and command_for_key.
  std::vector<const char*> other_keys;
};

struct menu {
  const char* title;
  std::vector<menu_item> items;
};

// An empty string rather than null, because with_key and keys_of look at the first character
// without testing the pointer.
constexpr char no_key[] = "";
constexpr char no_help[] = "";

// Built on first use and unchanged from then on, so the pointers item_of hands out stay valid. The
// order here is the order on screen, and in command_for_key the first item with a matching key
// wins.
const std::vector<menu>& main_menus() {
  static const std::vector<menu> menus = {
      // Open and Save are the Tweak menu's import and export under the names
      // and keys every program uses; Save writes the effect's own file
      // without asking once it has one.
      {"&File",
       {{item_kind::normal, id_new, "&New", "Ctrl+N", "Starts the default effect", {}},
        {item_kind::normal, id_new_from_template, "New from &Template\u2026", "Ctrl+Shift+N",
         "Starts an effect from one of the templates", {}},
        {item_kind::normal, id_open, "&Open\u2026", "Ctrl+O", "Opens an effect file", {}},
        {item_kind::recent_files, id_open_recent, "Open &Recent", no_key, no_help, {}},
        {item_kind::normal, id_save, "&Save", "Ctrl+S", "Saves the effect to its file", {}},
        {item_kind::normal, id_save_as, "Save &As\u2026", "Ctrl+Shift+S",
         "Saves the effect to a file of your choice", {}},
        {item_kind::separator, wxID_SEPARATOR, "", no_key, no_help, {}},
        {item_kind::normal, id_print_screen, "&Print Screen", no_key, no_help, {}},
        {item_kind::normal, id_export_frames, "Export &Frames\u2026", "Ctrl+Shift+E", no_help, {}},
        {item_kind::separator, wxID_SEPARATOR, "", no_key, no_help, {}},
        {item_kind::normal, id_quit, "&Quit", no_key, no_help, {}}}},
      // The items' labels follow the edit they would act on (MyFrame).
      {"&Edit",
       {{item_kind::normal, id_undo, "&Undo", "Ctrl+Z", no_help, {}},
        // Ctrl+Shift+Z is the item's own key; many programs use Ctrl+Y.
        {item_kind::normal, id_redo, "&Redo", "Ctrl+Shift+Z", no_help, {"Ctrl+Y"}}}},
      {"&Tweak",
       {{item_kind::normal, id_export_particle_info, "&Export Particle Info", no_key, no_help, {}},
        {item_kind::normal, id_import_particle_info, "&Import Particle Info", no_key, no_help, {}},
        {item_kind::normal, id_change_persp_matrix, "&Change Perspective Matrix", no_key, no_help,
         {}},
        {item_kind::normal, id_change_bitmap, "&Change Bitmap", no_key, no_help, {}},
        {item_kind::normal, id_change_parameters, "&Change Paramaters", no_key, no_help, {}},
        {item_kind::normal, id_change_color_map, "&Change Color Map", no_key, no_help, {}}}},
      {"&Playback",
       {{item_kind::normal, id_pause_resume, "&Pause", "Space", "Stops or continues the effect",
         {}},
        // GTK refuses an unmodified arrow key as a menu shortcut, so the label
        // names it and the main window catches it.
        {item_kind::normal, id_step_frame, "&Step One Frame (Right Arrow)", ".",
         "Pauses and advances the effect by one step", {"Right"}},
        {item_kind::normal, id_restart, "&Restart", "Ctrl+R",
         "Drops every particle and replays the effect from its start", {}},
        {item_kind::normal, id_new_seed, "&New Seed", no_key,
         "Plays another variation of the effect from its start", {}},
        {item_kind::check, id_replay_one_shots, "Replay &One-Shots", no_key,
         "Plays an effect that plays once again after it has played out", {}},
        {item_kind::normal, id_record_path, "Record Emitter &Path", "R",
         "Restarts the effect and records where you drag the emitter's cross, once a step, until "
         "you let go", {}},
        {item_kind::normal, id_clear_path, "&Clear Emitter Path", no_key,
         "The emitter stays at its position again", {}},
        {item_kind::separator, wxID_SEPARATOR, "", no_key, no_help, {}},
        {item_kind::normal, id_slower, "Sl&ower", "[", "Halves the speed", {}},
        {item_kind::normal, id_faster, "&Faster", "]", "Doubles the speed", {}},
        {item_kind::speeds, id_first_speed, "%s Speed", no_key, "%d steps per second", {}}}},
      {"&View",
       {{item_kind::check, id_status_bar, "&Status Bar", no_key, "Shows or hides the live figures",
         {}},
        {item_kind::check, id_inspector, "&Inspector", "F4",
         "Shows or hides every setting of the effect beside the view", {}},
        {item_kind::check, id_handles, "&Handles", no_key,
         "Shows or hides the marks that drag the emitter, its force and its launch cone", {}},
        {item_kind::normal, id_background_colour, "&Background Colour...", no_key,
         "Chooses the colour behind the particles", {}},
        {item_kind::check, id_overdraw, "&Overdraw", no_key,
         "Shows how many particles cover each pixel instead of the effect", {}},
        {item_kind::separator, wxID_SEPARATOR, "", no_key, no_help, {}},
        {item_kind::normal, id_reload_textures, "&Reload Textures", "F5",
         "Read every particle texture again from its file", {}}}},
  };
  return menus;
}

const menu_item* item_of(int id) {
  for (const menu& m : main_menus()) {
    for (const menu_item& item : m.items) {
      // Separators are passed over because they share one id that names no command. Of the speeds,
      // the first id is found here but those counted up from it are not.
      if (item.id == id && item.kind != item_kind::separator) return &item;
    }
  }
  return nullptr;
}

wxString with_key(const wxString& label, const char* key) {
  // wx takes what follows the tab in a menu label as the item's shortcut; without a key no tab may
  // be left behind.
  return *key ? label + "\t" + key : label;
}

command_key parsed_key(const char* text) {
  wxAcceleratorEntry entry;
  // FromString expects a menu label and reads the key after its tab, so one is put in front of the
  // bare text.
  entry.FromString(wxString("\t") + text);
  const int flags = entry.GetFlags();
  // Accelerator flags and key event modifiers are separate sets of constants, so each flag is
  // translated: "Ctrl+Shift+Z" gives 'Z' with wxMOD_CONTROL and wxMOD_SHIFT.
  const int modifiers = (flags & wxACCEL_CTRL ? wxMOD_CONTROL : 0) |
                        (flags & wxACCEL_SHIFT ? wxMOD_SHIFT : 0) |
                        (flags & wxACCEL_ALT ? wxMOD_ALT : 0);
  return {entry.GetKeyCode(), modifiers};
}

void append_speeds(wxMenu* menu, const menu_item& item) {
  for (std::size_t i = 0; i < playback_speeds.size(); ++i) {
    // Adjacent radio items form one group, so one speed is checked at a time. A chosen id minus
    // item.id is the index into playback_speeds, which means no other command may use the ids of
    // that run.
    menu->AppendRadioItem(item.id + int(i),
                          wxString::Format(wxString::FromUTF8(item.label),
                                           wxString::FromUTF8(speed_label(playback_speeds[i]))),
                          wxString::Format(item.help, playback_speeds[i]));
  }
}

}  // namespace

// `recent_files` becomes a submenu of the File menu, which then owns it, so the caller must not
// delete it or pass it to a second bar.
wxMenuBar* make_main_menu_bar(wxMenu* recent_files) {
  auto* bar = new wxMenuBar;
  for (const menu& m : main_menus()) {
    auto* items = new wxMenu;
    for (const menu_item& item : m.items) {
      const wxString label = with_key(wxString::FromUTF8(item.label), item.key);
      switch (item.kind) {
        case item_kind::normal: items->Append(item.id, label, item.help); break;
        case item_kind::check: items->AppendCheckItem(item.id, label, item.help); break;
        case item_kind::separator: items->AppendSeparator(); break;
        case item_kind::recent_files: items->Append(item.id, label, recent_files, item.help); break;
        case item_kind::speeds: append_speeds(items, item); break;
      }
    }
    bar->Append(items, m.title);
  }
  return bar;
}

// Puts `detail` between the name and the key: id_undo with "Change Size" gives "&Undo Change
// Size", a tab and "Ctrl+Z". The key is joined on again because a new label without it would drop
// the shortcut. An id that is not in the table gives an empty string.
wxString menu_label(int id, const std::string& detail) {
  const menu_item* item = item_of(id);
  if (!item) return {};
  const wxString name = wxString::FromUTF8(item->label);
  return with_key(detail.empty() ? name : name + " " + wxString::FromUTF8(detail), item->key);
}

wxString pause_item_label(bool paused) {
  // The table has no "Resume" item, so that name borrows the key of Pause. The lookup is used
  // without a test for null, so id_pause_resume must stay in the table.
  return paused ? with_key("&Resume", item_of(id_pause_resume)->key) : menu_label(id_pause_resume);
}

// The key shown in the menu comes first, then the others: Redo gives Ctrl+Shift+Z, then Ctrl+Y.
// The list is empty for an unknown id or an item without keys.
std::vector<command_key> keys_of(int id) {
  std::vector<command_key> keys;
  const menu_item* item = item_of(id);
  if (!item) return keys;
  if (*item->key) keys.push_back(parsed_key(item->key));
  for (const char* other : item->other_keys) keys.push_back(parsed_key(other));
  return keys;
}

// Finds the command for a key press, or 0 for none, so 0 cannot serve as a command's id. The
// modifiers must match exactly: 'Y' with wxMOD_CONTROL finds Redo, but with Shift held as well it
// finds nothing. Letters are compared by their upper-case codes, as the table writes them.
int command_for_key(int key_code, int modifiers) {
  for (const menu& m : main_menus()) {
    for (const menu_item& item : m.items) {
      // Separators yield no keys here, since item_of does not find them.
      for (const command_key& key : keys_of(item.id)) {
        if (key.key_code == key_code && key.modifiers == modifiers) return item.id;
      }
    }
  }
  return 0;
}

}  // namespace brismere
