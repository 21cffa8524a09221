#pragma once

class wxDialog;
class wxSize;
class wxSizer;
class wxString;
class wxTextCtrl;
class wxWindow;

namespace brismere {

// How every editing dialog behaves as a window, whatever it edits.

// Lays the dialog out with `layout`, as large as its content needs but never
// smaller than `least`; makes Escape and the window's close button close it
// for good; puts it beside its parent, the main window, rather than over the
// running view (where the window system lets the program choose); shows it.
void show_editor(wxDialog* dialog, wxSizer* layout, const wxSize& least);

// Makes the field wide enough for `widest` in its own font, and at least
// `least_width` wide.
void fit_field_to(wxTextCtrl* field, int least_width, const wxString& widest);

// At least `least` (a -1 side: whatever the control needs) and never smaller
// than the control's content needs, whatever the font.
void grow_to_at_least(wxWindow* control, const wxSize& least);

// A field commits when it loses focus (Tab, a click elsewhere) just as on
// Enter, through the same text-enter handler, but only when the user has
// changed its text since it was last committed or set: leaving a field
// untouched must not round the value in force to the digits shown.
void commit_on_focus_loss(wxTextCtrl* field);

}  // namespace brismere
