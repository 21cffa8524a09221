/*
 * Drops uncommitted text from the focused field; a null focus or another kind of window returns
 * false.
 */
#include "dialogs/typing_revert.h"

#include <wx/textctrl.h>

#include "dialogs/field_text.h"

namespace brismere {

bool revert_typing(wxWindow* focus, const std::function<void()>& show_in_force) {
  auto* field = dynamic_cast<wxTextCtrl*>(focus);
  if (!field || !is_being_typed_in(*field)) return false;
  // Must come first: show_in_force skips a field still being typed in.
  field->DiscardEdits();
  show_in_force();
  return true;
}

}  // namespace brismere
