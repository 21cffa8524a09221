/*
 * Helpers for small numeric text fields: one builds a field with its label, one turns a float into
 * text, and one puts a text into a field without disturbing typing.
 */
#include "inspector/point_field.h"

#include <sstream>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/editor_window.h"
#include "dialogs/field_text.h"

namespace brismere {

// The parent window owns both controls, so the caller must not delete the returned field.
wxTextCtrl* add_point_field(wxWindow* parent, wxSizer& line, const char* label,
                            const wxString& hint) {
  auto* text = new wxStaticText(parent, wxID_ANY, label);
  auto* field = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxTE_PROCESS_ENTER);
  text->SetToolTip(hint);
  field->SetToolTip(hint);
  fit_field_to(field, 40, "0.00000");
  commit_on_focus_loss(field);
  line.Add(text, wxSizerFlags().CenterVertical().Border(wxRIGHT, parent->FromDIP(4)));
  line.Add(field, wxSizerFlags().CenterVertical().Border(wxRIGHT, parent->FromDIP(8)));
  return field;
}

std::string point_number_text(float value) {
  std::ostringstream out = classic_text_stream();
  out << value;
  return out.str();
}

void show_point_number(wxTextCtrl& field, const std::string& text) {
  if (field.IsModified()) return;
  // ChangeValue sends no text event, so a number shown here is not mistaken for typing.
  field.ChangeValue(text);
  field.DiscardEdits();
}

}  // namespace brismere
