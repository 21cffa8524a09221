#pragma once

#include <string>

#include <wx/string.h>

class wxSizer;
class wxTextCtrl;
class wxWindow;

namespace brismere {

// The small fields under the gradient and the size curve that show the
// selected point's numbers exactly: a label and a field that commits on
// Enter or on leaving it, added to `line`.
wxTextCtrl* add_point_field(wxWindow* parent, wxSizer& line, const char* label,
                            const wxString& hint);

// A point's number as its field shows it: shortest form, full stop.
std::string point_number_text(float value);

// Shows `text` in `field` unless the user is typing in it.
void show_point_number(wxTextCtrl& field, const std::string& text);

}  // namespace brismere
