#pragma once

#include <wx/string.h>
#include <wx/toplevel.h>

class wxButton;
class wxChoice;
class wxListBox;
class wxTextCtrl;
class wxWindow;

namespace brismere {

namespace gui {

// The events a user's action sends, built as the toolkit builds them and sent
// to the real controls.
void send_menu(wxWindow* frame, int id);
void send_text_enter(wxTextCtrl* field, const wxString& text);
void send_button(wxButton* button);
void send_choice(wxChoice* choice, int index);
void send_list_selection(wxListBox* list, int index);

// The most recently created top-level window of type T (dialogs included).
template <class T>
T* newest_window_of_type() {
  T* found = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* typed = dynamic_cast<T*>(window)) found = typed;
  }
  return found;
}

}  // namespace gui

}  // namespace brismere
