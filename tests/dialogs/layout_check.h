#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/gdicmn.h>

namespace brismere {

// Checks of a laid-out dialog, as a user would see it: every control lies
// inside the dialog, no two controls overlap (a frame either holds a control
// or keeps clear of it), and the text of every label, button, frame, list
// entry and field fits its control in the control's own font.
void expect_nothing_clipped_or_overlapping(wxDialog* dialog);

// The same checks of `controls` in a window that scrolls up and down but
// not sideways: each lies between the left and right edges of `shown`, its
// visible area on the screen, wherever it lies vertically.
void expect_nothing_clipped_sideways_or_overlapping(const std::vector<wxWindow*>& controls,
                                                    const wxRect& shown);

// Makes GTK's interface font twice as large while it lives; windows created
// meanwhile use it.
class doubled_interface_font {
 public:
  doubled_interface_font();
  ~doubled_interface_font();
  doubled_interface_font(const doubled_interface_font&) = delete;
  doubled_interface_font& operator=(const doubled_interface_font&) = delete;

 private:
  char* original = nullptr;
};

// `left` ends before `right` begins, and they share a line: a label beside
// its field.
void expect_beside(const wxWindow* left, const wxWindow* right);

}  // namespace brismere
