/*
 * Builds the command event that a user's action on a control would send and passes it straight to
 * that control's handlers, which run before the call returns. Where there is a value, it is set on
 * the control first, so a handler finds the same value in the control and in the event.
 */
#include "tools/gui_driver/toolkit_events.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace brismere {

namespace gui {

void send_menu(wxWindow* frame, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(frame);
  frame->ProcessWindowEvent(event);
}

void send_text_enter(wxTextCtrl* field, const wxString& text) {
  // ChangeValue, unlike SetValue, sends no text event, so the Enter event is all that handlers
  // get.
  field->ChangeValue(text);
  wxCommandEvent event(wxEVT_TEXT_ENTER, field->GetId());
  event.SetEventObject(field);
  event.SetString(text);
  field->ProcessWindowEvent(event);
}

void send_button(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

namespace {

// SetSelection from code fires no event: build the one a user's pick sends.
void send_selection(wxControlWithItems* control, wxEventType type, int index) {
  // The index must name an existing item, as its text is read back below.
  control->SetSelection(index);
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(index);
  event.SetString(control->GetString(index));
  control->ProcessWindowEvent(event);
}

}  // namespace

void send_choice(wxChoice* choice, int index) { send_selection(choice, wxEVT_CHOICE, index); }

void send_list_selection(wxListBox* list, int index) {
  send_selection(list, wxEVT_LISTBOX, index);
}

}  // namespace gui

}  // namespace brismere
