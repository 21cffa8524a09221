#pragma once

#include <sstream>
#include <string>

class wxTextCtrl;

namespace brismere {

// How the editing dialogs show numbers in their fields (what a field takes is
// runtime/setting_text.h's one rule). Texts always use full stops, whatever
// the user's locale.

// An output stream in the classic locale, for every number a field or row
// shows: a user locale must not turn 0.50 into 0,50.
std::ostringstream classic_text_stream();

// "%.2f" of the value.
std::string two_decimals_text(double value);

// "%d" of the value.
std::string whole_number_text(int value);

// A float that holds a whole number, truncated toward zero for display. A
// value outside int (an imported component of 1e20) saturates and NaN gives
// 0, rather than the undefined result of a plain conversion.
int truncated_to_int(float value);

// Whether the user has typed into the field since it was last committed or
// shown: such a field is the user's, and a change from elsewhere leaves it.
bool is_being_typed_in(const wxTextCtrl& field);

// Shows the value in force in a field after a change from elsewhere, unless
// the user is typing in it or its text already reads as that value (a
// committed "007" or ".5" stays as typed).
void show_int_value(wxTextCtrl& field, int in_force);
void show_float_value(wxTextCtrl& field, float in_force);

// The same for a field that shows the value in other units (degrees for
// radians): `shown` is the value in the field's units, `from_typed` turns a
// typed number into the value.
void show_float_value(wxTextCtrl& field, float in_force, double shown,
                      float (*from_typed)(float typed));

}  // namespace brismere
