/*
 * Carries out random user actions against the running application for a soak run. An action looks
 * up its target among the windows open at that moment, sends it events or calls, and returns a
 * line saying what was done; without a target the line says so, since an earlier action may have
 * closed the window. soak_actions bundles the actions into a list whose callables share one
 * workspace and one set of dialog answers. Checks that fail throw soak_failure, and random choices
 * are drawn from the generator passed in.
 */
#include "tools/soak/soak_actions.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dialog.h>
#include <wx/dnd.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "app/my_frame.h"
#include "inspector/colour_gradient.h"
#include "inspector/drag_label.h"
#include "inspector/inspector_panel.h"
#include "inspector/size_curve_editor.h"
#include "dialogs/tweak_params_dialog.h"
#include "view/test_gl_canvas.h"
#include "runtime/emitter_reader.h"
#include "runtime/emitter_writer.h"
#include "tools/gui_driver/event_loop.h"
#include "tools/gui_driver/main_window.h"
#include "tools/gui_driver/toolkit_events.h"
#include "tools/soak/soak_dialog_answers.h"
#include "tools/soak/soak_failure.h"
#include "tools/soak/soak_random.h"
#include "tools/soak/soak_view_drags.h"
#include "tools/soak/soak_workspace.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// Null for an empty list, in which case nothing is drawn from the generator; callers must test for
// it.
template <class T>
T* pick(const std::vector<T*>& items, std::mt19937_64& random) {
  return items.empty() ? nullptr : items[std::size_t(uniform(random, 0, int(items.size()) - 1))];
}

std::string text_of(const wxString& text) { return text.utf8_string(); }

// The dialogs the user has open over the main window.
std::vector<wxDialog*> open_dialogs() {
  std::vector<wxDialog*> dialogs;
  // The toolkit's list also holds dialogs that are merely hidden, and a destroyed one can stay in
  // it until idle time, so both are filtered out before an action can pick them.
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsShown() && !dialog->IsBeingDeleted()) dialogs.push_back(dialog);
  }
  return dialogs;
}

// Walks the tree of children depth first and appends to `found` without clearing it, so one vector
// can gather from several windows. A control that is hidden or disabled is left out, but its
// children are still visited.
template <class T>
void collect(wxWindow* window, std::vector<T*>& found) {
  for (wxWindow* child : window->GetChildren()) {
    if (auto* typed = dynamic_cast<T*>(child); typed && typed->IsShown() && typed->IsEnabled()) {
      found.push_back(typed);
    }
    collect(child, found);
  }
}

// Every control of type T in the open dialogs and in the inspector, while it
// is shown.
template <class T>
std::vector<T*> dialog_controls() {
  std::vector<T*> found;
  for (wxDialog* dialog : open_dialogs()) collect(dialog, found);
  if (MyFrame* frame = gui::main_frame(); frame && frame->IsInspectorShown()) {
    collect(frame->inspector, found);
  }
  return found;
}

// A disabled submenu hides everything below it, as it would from a user. An enabled one is
// replaced by its own items, so the result holds just entries that can be chosen.
void collect_menu_items(wxMenu* menu, std::vector<wxMenuItem*>& items) {
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (item->IsSeparator() || !item->IsEnabled()) continue;
    if (item->IsSubMenu()) {
      collect_menu_items(item->GetSubMenu(), items);
    } else {
      items.push_back(item);
    }
  }
}

std::vector<wxMenuItem*> menu_items(MyFrame& frame) {
  std::vector<wxMenuItem*> items;
  if (wxMenuBar* bar = frame.GetMenuBar()) {
    for (std::size_t n = 0; n < bar->GetMenuCount(); ++n) collect_menu_items(bar->GetMenu(n), items);
  }
  return items;
}

std::string label_of(const wxMenuItem& item) { return text_of(item.GetItemLabelText()); }

// The file holds exactly what the emitter was when it was exported, and it
// reads back to the same settings: written again, it gives the same text.
void check_export_round_trip(const std::string& path, const std::string& expected) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first argument keep this line from being parsed as a function
  // declaration.
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (written != expected) {
    throw soak_failure("the exported file " + path + " does not hold the emitter's settings");
  }
  // Settings are compared through their written form, so a value that is lost or altered in
  // reading shows up as a difference in the text.
  std::ostringstream again;
  write_standard_emitter(again, read_standard_emitter(path));
  if (again.str() != written) {
    throw soak_failure("the exported file " + path + " does not import back to the same settings");
  }
}

// Chooses one enabled menu item and sends its command to the main window. An export is also
// checked: the emitter's text is taken beforehand and compared with the file that the dialog
// answers led to. A command that gave no path, such as a cancelled export, skips the check.
std::string run_menu_command(soak_workspace& workspace, soak_dialog_answers& answers,
                             std::mt19937_64& random) {
  MyFrame* frame = gui::main_frame();
  if (!frame) return "menu: no main window";
  const std::vector<wxMenuItem*> items = menu_items(*frame);
  wxMenuItem* item = pick(items, random);
  if (!item) return "menu: nothing to choose";
  // Copied now, because the command may close the main window and take its menus with it; the item
  // is not used after the event has been handled.
  const std::string label = label_of(*item);
  const bool exporting = label == "Export Particle Info";
  std::string expected;
  if (exporting) {
    std::ostringstream text;
    write_standard_emitter(text, frame->document.emitter());
    expected = text.str();
  }
  // The event goes to the frame without passing through the menu, so the tick that a click would
  // change is changed here first. A radio item ends up on, a check item flips: a ticked one
  // becomes unticked and the event carries 0.
  if (item->IsCheckable()) item->Check(item->GetKind() == wxITEM_RADIO || !item->IsChecked());
  // Drops the path left by an earlier command, so that a path found after this one was given while
  // it ran.
  answers.forget_last_path();
  wxCommandEvent event(wxEVT_MENU, item->GetId());
  event.SetEventObject(frame);
  event.SetInt(item->IsCheckable() && item->IsChecked());
  frame->ProcessWindowEvent(event);
  std::string done = "menu \"" + label + "\"" + answers.take_summary();

  const std::string& path = answers.last_path();
  if (exporting && !path.empty()) {
    // A name without an extension is saved with ".spe" added.
    const std::string saved = fs::path(path).has_extension() ? path : path + ".spe";
    // The save may have been refused, so the file need not exist. Files directly in /proc are made
    // by the kernel and do not keep what is written, so they are not compared.
    if (fs::is_regular_file(saved) && fs::path(saved).parent_path() != "/proc") {
      // The check comes first, so the workspace is told just of exports that passed it.
      check_export_round_trip(saved, expected);
      workspace.remember_export(saved);
    }
  }
  return done;
}

std::string type_into_field(std::mt19937_64& random) {
  wxTextCtrl* field = pick(dialog_controls<wxTextCtrl>(), random);
  if (!field || !field->IsEditable()) return "type: no field open";
  const std::string text = random_field_text(random);
  // Put together before the text is sent, because handling it may close the window that the field
  // and the title belong to.
  const std::string where = "type \"" + text + "\" into field " + std::to_string(field->GetId()) +
                            " of \"" + text_of(wxGetTopLevelParent(field)->GetLabel()) + "\"";
  switch (uniform(random, 0, 3)) {
    case 0:
      field->ChangeValue(text);
      return where + ", left uncommitted";
    case 1: {
      field->ChangeValue(text);
      wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
      lost.SetEventObject(field);
      field->ProcessWindowEvent(lost);
      return where + ", then focus moves on";
    }
    // Both 2 and 3 land here, so half of the texts are committed with Enter, a quarter by losing
    // the focus and a quarter not at all.
    default:
      gui::send_text_enter(field, text);
      return where + ", then Enter";
  }
}

// A drag on a number's label, a turn of the wheel over a focused field, a
// toggle, or a gesture on the gradient or the size curve, in the inspector.
std::string inspector_gesture(std::mt19937_64& random) {
  MyFrame* frame = gui::main_frame();
  if (!frame || !frame->IsInspectorShown()) return "inspector: hidden";
  const int pixels = uniform(random, -300, 300);
  switch (uniform(random, 0, 4)) {
    case 0: {
      drag_label* label = pick(dialog_controls<drag_label>(), random);
      if (!label) return "inspector: no label";
      // 0 is a plain drag, 1 holds Shift and 2 holds Control, for the whole drag from press to
      // release.
      const int modifiers = uniform(random, 0, 2);
      const auto mouse = [&](wxEventType type, int x) {
        wxMouseEvent event(type);
        event.SetEventObject(label);
        event.SetPosition(wxPoint(x, 2));
        event.SetShiftDown(modifiers == 1);
        event.SetControlDown(modifiers == 2);
        label->ProcessWindowEvent(event);
      };
      // The press is at x = 0, so each later x is also the distance dragged. For 100 pixels the
      // motions are at 33, 66 and 100, and the release is at 100.
      mouse(wxEVT_LEFT_DOWN, 0);
      for (int part = 1; part <= 3; ++part) mouse(wxEVT_MOTION, pixels * part / 3);
      mouse(wxEVT_LEFT_UP, pixels);
      return "drag \"" + text_of(label->GetLabel()) + "\" by " + std::to_string(pixels) +
             " pixels";
    }
    case 1: {
      wxTextCtrl* field = pick(dialog_controls<wxTextCtrl>(), random);
      // The pick may also have come from an open dialog; this gesture is for the inspector's
      // fields, so such a field is turned down.
      if (!field || wxGetTopLevelParent(field) != frame) return "inspector: no field";
      field->SetFocus();
      wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
      wheel.SetEventObject(field);
      // The division drops the remainder: 100 pixels give 3 notches and a rotation of 360, and
      // fewer than 30 pixels either way give an event with no rotation.
      wheel.m_wheelRotation = (pixels / 30) * 120;
      wheel.m_wheelDelta = 120;
      wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
      field->ProcessWindowEvent(wheel);
      return "wheel " + std::to_string(pixels / 30) + " notches over field " +
             std::to_string(field->GetId());
    }
    case 2: {
      wxCheckBox* box = pick(dialog_controls<wxCheckBox>(), random);
      if (!box) return "inspector: no check box";
      // SetValue sends no event, so one is built by hand. The box is flipped first, so that its
      // own value and the event's agree.
      box->SetValue(!box->GetValue());
      wxCommandEvent toggled(wxEVT_CHECKBOX, box->GetId());
      toggled.SetEventObject(box);
      toggled.SetInt(box->GetValue() ? 1 : 0);
      box->ProcessWindowEvent(toggled);
      return "toggle \"" + text_of(box->GetLabel()) + "\"";
    }
    case 3: {
      colour_gradient* gradient = frame->inspector->field<colour_gradient>("color_fun");
      // Positions from 0 to 1 in thousandths: a draw of 250 gives 0.25.
      const float key = float(uniform(random, 0, 1000)) / 1000.0f;
      switch (uniform(random, 0, 3)) {
        case 0: gradient->add_point_at(key); return "gradient: add a stop at " + std::to_string(key);
        case 1: gradient->move_selected_to(key); return "gradient: move a stop to " + std::to_string(key);
        case 2: gradient->remove_selected(); return "gradient: delete a stop";
        default:
          gradient->recolour_selected(wxColour(uniform(random, 0, 255), uniform(random, 0, 255),
                                               uniform(random, 0, 255)));
          return "gradient: recolour a stop";
      }
    }
    default: {
      size_curve_editor* curve = frame->inspector->field<size_curve_editor>("size_fun");
      // The first value runs from 0 to 1 and the second from 0 to 3, in thousandths. The braces
      // also fix the order of the two draws, which function arguments would not.
      const size_point point{float(uniform(random, 0, 1000)) / 1000.0f,
                             float(uniform(random, 0, 3000)) / 1000.0f};
      switch (uniform(random, 0, 4)) {
        case 0: curve->turn_on(uniform(random, 0, 1) == 1); return "curve: turn on or off";
        case 1: curve->add_point(point); return "curve: add a point";
        case 2: curve->move_selected_to(point); return "curve: move a point";
        case 3: curve->remove_selected(); return "curve: delete a point";
        default:
          curve->apply_preset(uniform(random, 0, int(size_curve_editor::preset_names().size()) - 1));
          return "curve: a preset";
      }
    }
  }
}

// The label is read before the press, which may destroy the button along with its dialog. The
// summary is taken after it, so that it covers the dialogs answered while the press was handled.
std::string press_button(soak_dialog_answers& answers, std::mt19937_64& random) {
  wxButton* button = pick(dialog_controls<wxButton>(), random);
  if (!button) return "button: none open";
  const std::string label = text_of(button->GetLabel());
  gui::send_button(button);
  return "press \"" + label + "\"" + answers.take_summary();
}

std::string pick_in_list(std::mt19937_64& random) {
  // List boxes and choices go into one vector, so each open list is as likely to be picked as
  // another, whatever its kind.
  std::vector<wxControlWithItems*> lists;
  for (auto* list : dialog_controls<wxListBox>()) lists.push_back(list);
  for (auto* choice : dialog_controls<wxChoice>()) lists.push_back(choice);
  wxControlWithItems* list = pick(lists, random);
  if (!list || list->GetCount() == 0) return "pick: no list open";
  const int index = uniform(random, 0, int(list->GetCount()) - 1);
  const std::string item = text_of(list->GetString(unsigned(index)));
  if (auto* box = dynamic_cast<wxListBox*>(list)) {
    gui::send_list_selection(box, index);
  } else {
    // The vector was filled from list boxes and choices alone, so whatever is not a list box is a
    // wxChoice and the cast holds.
    gui::send_choice(static_cast<wxChoice*>(list), index);
  }
  return "pick \"" + item + "\" in list " + std::to_string(list->GetId());
}

std::string pick_colour(std::mt19937_64& random) {
  wxColourPickerCtrl* picker = pick(dialog_controls<wxColourPickerCtrl>(), random);
  if (!picker) return "colour picker: none open";
  const wxColour colour(uniform(random, 0, 255), uniform(random, 0, 255), uniform(random, 0, 255));
  // Setting the colour from code sends no event, so the picker is updated first and then the event
  // with the same colour is sent.
  picker->SetColour(colour);
  wxColourPickerEvent event(picker, picker->GetId(), colour);
  picker->ProcessWindowEvent(event);
  return "pick colour " + text_of(colour.GetAsString(wxC2S_HTML_SYNTAX));
}

std::string close_dialog(std::mt19937_64& random) {
  wxDialog* dialog = pick(open_dialogs(), random);
  if (!dialog) return "close: no dialog open";
  // Kept before closing, as the dialog may be gone afterwards.
  const std::string title = text_of(dialog->GetTitle());
  if (uniform(random, 0, 1)) {
    dialog->Close();
    return "close \"" + title + "\" with its close button";
  }
  // wxDialog handles Escape in the character hook, so the key is sent as that event and takes the
  // dialog's own cancel path.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(dialog);
  dialog->ProcessWindowEvent(escape);
  return "press Escape in \"" + title + "\"";
}

std::string resize_window(std::mt19937_64& random) {
  MyFrame* frame = gui::main_frame();
  if (!frame) return "resize: no main window";
  const wxSize size(uniform(random, 120, 1200), uniform(random, 100, 900));
  frame->SetSize(size);
  return "resize the window to " + std::to_string(size.x) + "x" + std::to_string(size.y);
}

// Reuses the editor if the newest one is shown; otherwise it sends the menu command and looks
// again, which may still give null. The main window must exist, since the command is sent to it
// unchecked.
TweakParamsDialog* parameter_editor() {
  if (auto* editor = gui::newest_window_of_type<TweakParamsDialog>(); editor && editor->IsShown()) {
    return editor;
  }
  gui::send_menu(gui::main_frame(), id_change_parameters);
  return gui::newest_window_of_type<TweakParamsDialog>();
}

// A menu command goes through the event queue as a click does; it must take
// effect before the next frame's steps, however heavy the effect: at most the
// steps of the one frame that may already be under way run in between.
std::string queued_command_takes_effect() {
  MyFrame* frame = gui::main_frame();
  TestGLCanvas* canvas = frame ? frame->canvas : nullptr;
  if (!canvas) return "queued command: no view";
  const playback& player = frame->document.player();
  const bool was_paused = player.paused();
  // Taken before the command is queued, so that the difference later counts the steps run while it
  // waited.
  const std::int64_t steps_before = player.steps_since_restart();
  const std::size_t alive = canvas->document().emitter().particles.size();
  // The queue takes ownership of the event. The command toggles the pause, so a changed paused()
  // is the sign that it was handled.
  wxQueueEvent(frame, new wxCommandEvent(wxEVT_MENU, id_pause_resume));
  // `player` belongs to the frame's document, so the frame is compared first: once the main window
  // is gone, the test ends there without reading the player.
  const bool handled = gui::pump_until(
      [&] { return gui::main_frame() != frame || player.paused() != was_paused; },
      std::chrono::seconds(60));
  if (gui::main_frame() != frame) return "queued Pause/Resume: the editor closed meanwhile";
  if (!handled) throw soak_failure("a queued Pause/Resume was not handled in 60 s");
  const std::int64_t steps_between = player.steps_since_restart() - steps_before;
  const std::string done = "queue Pause/Resume with " + std::to_string(alive) +
                           " particles alive: it took effect after " +
                           std::to_string(steps_between) + " steps";
  // One full frame of steps is allowed: with a maximum of 4, a count of 4 passes and 5 fails.
  if (steps_between > player.max_steps_per_frame()) {
    throw soak_failure(done + ", more than one frame's " +
                       std::to_string(player.max_steps_per_frame()));
  }
  return done;
}

bool at_particle_limit() {
  // Looked up on each call, because this is polled while events are pumped and the main window may
  // close in between.
  MyFrame* frame = gui::main_frame();
  return frame && frame->document.emitter().emission_held_back();
}

// A huge emit rate for a moment, then a small one: the particle storage
// grows to the limit and must shrink again once they die. Bursts that can
// reach the limit are held until they do, and a menu command is given there.
std::string burst(std::mt19937_64& random) {
  if (!gui::main_frame()) return "burst: no main window";
  TweakParamsDialog* editor = parameter_editor();
  if (!editor) return "burst: no parameter editor";
  static const int huge[] = {20000, 100000, 1000000, 2147483647};
  const int rate = huge[uniform(random, 0, 3)];
  const int calm = uniform(random, 0, 10);
  const int moment = uniform(random, 20, 300);
  gui::send_text_enter(editor->emit_rate_ctrl, std::to_string(rate));
  gui::pump(gui::milliseconds(moment));
  std::string done = "burst of " + std::to_string(rate) + " a step for " +
                     std::to_string(moment) + " ms";
  // The window is looked up again, as it may have closed during the pump above. The wait of up to
  // 15 s is the last condition, so it is spent just on rates of a million or more with a running
  // view. The queued command toggles the pause, and nothing here toggles it back.
  MyFrame* frame = gui::main_frame();
  if (rate >= 1000000 && frame && frame->canvas && frame->canvas->Running() &&
      gui::pump_until(at_particle_limit, std::chrono::seconds(15))) {
    done += ", held to the particle limit; " + queued_command_takes_effect();
  }
  // The editor may have been destroyed while events were pumped, so its pointer is compared with
  // the newest one before it is used.
  if (gui::main_frame() && gui::newest_window_of_type<TweakParamsDialog>() == editor) {
    gui::send_text_enter(editor->emit_rate_ctrl, std::to_string(calm));
  }
  return done + ", then " + std::to_string(calm);
}

std::string drop_file(soak_workspace& workspace, std::mt19937_64& random) {
  MyFrame* frame = gui::main_frame();
  if (!frame) return "drop: no main window";
  // Files may be accepted by the frame or by its canvas; the frame's target is preferred. With
  // neither, the null carries through to the test below.
  wxWindow* target_window = frame->GetDropTarget() ? static_cast<wxWindow*>(frame) : frame->canvas;
  auto* target = target_window ? dynamic_cast<wxFileDropTarget*>(target_window->GetDropTarget())
                               : nullptr;
  if (!target) return "drop: the window takes no files";
  const std::string path = workspace.open_target(random);
  wxArrayString files;
  files.Add(wxString::FromUTF8(path));
  // The target is called directly, with no drag session around it, so the drop is handled before
  // this returns.
  target->OnDropFiles(10, 10, files);
  return "drop " + path + " on the window";
}

std::string wait(std::mt19937_64& random) {
  const int moment = uniform(random, 20, 800);
  gui::pump(gui::milliseconds(moment));
  return "watch for " + std::to_string(moment) + " ms";
}

}  // namespace

std::string random_field_text(std::mt19937_64& random) {
  // Among these are the largest 32-bit integer and the value one past it, a value one below the
  // smallest, 1e38, which fits a float, and 1e39, which does not, besides decimal commas, blanks
  // and half-numeric text.
  static const char* const samples[] = {
      "0", "1", "-1", "2", "90", "180", "-45", "0.5", ".5", "-.25", "1e3", "1e-3", "3.7",
      "255", "300", "-300", "0,5", "1,25", "", " ", "-", ".", "abc", "12abc", "1.2.3",
      "99999999999999999999", "-99999999999999999999", "2147483647", "2147483648",
      "-2147483649", "1e38", "1e39", "nan", "inf", "0x10", "\xc3\xa9", "1 2", "+5", "00012",
      "5.", "0.00001", "123456.789"};
  if (uniform(random, 0, 3) == 0) {
    // A plain number in a useful range: most of what users type is valid.
    std::ostringstream number;
    number << uniform(random, -50, 400);
    // The decimals are appended as a whole number without padding, so a draw of 5 gives .5 and not
    // .05.
    if (uniform(random, 0, 1)) number << "." << uniform(random, 0, 99);
    return number.str();
  }
  return samples[uniform(random, 0, int(std::size(samples)) - 1)];
}

// Some callables hold references to `workspace` and `answers`, so both must outlive the returned
// list.
std::vector<soak_action> soak_actions(soak_workspace& workspace, soak_dialog_answers& answers) {
  return {
      {"menu", 30, [&](std::mt19937_64& r) { return run_menu_command(workspace, answers, r); }},
      {"type", 30, [](std::mt19937_64& r) { return type_into_field(r); }},
      {"button", 12, [&](std::mt19937_64& r) { return press_button(answers, r); }},
      {"pick", 10, [](std::mt19937_64& r) { return pick_in_list(r); }},
      {"colour", 3, [](std::mt19937_64& r) { return pick_colour(r); }},
      {"close", 6, [](std::mt19937_64& r) { return close_dialog(r); }},
      {"resize", 3, [](std::mt19937_64& r) { return resize_window(r); }},
      {"burst", 2, [](std::mt19937_64& r) { return burst(r); }},
      {"drop", 2, [&](std::mt19937_64& r) { return drop_file(workspace, r); }},
      {"queued command", 3, [](std::mt19937_64&) { return queued_command_takes_effect(); }},
      {"wait", 8, [](std::mt19937_64& r) { return wait(r); }},
      {"inspector", 12, [](std::mt19937_64& r) { return inspector_gesture(r); }},
      {"view drag", 10, [](std::mt19937_64& r) { return drag_in_view(r); }},
  };
}

}  // namespace brismere
