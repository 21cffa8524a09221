/*
 * Checks a dialog's layout by measuring its real controls on the screen, and doubles the GTK
 * interface font to put such layouts under strain. The two public layout checks differ only in the
 * area a control must lie in; both pass that rule as a function to one shared check of sizes,
 * contents and overlaps. Failures are reported through gtest with a description of the control, so
 * the calling test needs no result.
 */
#include "tests/dialogs/layout_check.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace brismere {

namespace {

std::string describe(const wxWindow* window) {
  const wxRect r = window->GetScreenRect();
  return wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
         window->GetLabel().utf8_string() + "\" id " + std::to_string(window->GetId()) + " at (" +
         std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) +
         " x " + std::to_string(r.height);
}

// `spare_width` is room wanted beyond the text itself, for what the control draws beside it.
void expect_text_fits(const wxWindow* control, const wxString& text, int spare_width) {
  if (text.empty()) return;
  const wxSize extent = control->GetTextExtent(text);
  EXPECT_GE(control->GetSize().x, extent.x + spare_width) << "\"" << text.utf8_string() << "\"";
  EXPECT_GE(control->GetSize().y, extent.y) << "\"" << text.utf8_string() << "\"";
}

// The order of the branches matters: a static text with an ellipsis style must be caught before
// the general static text branch, which would demand its full width. Kinds of control not named
// here pass unchecked.
void expect_contents_fit(wxWindow* control) {
  if (auto* field = dynamic_cast<wxTextCtrl*>(control)) {
    // Room for the frame and the cursor beside the text.
    expect_text_fits(field, field->GetValue(), 6);
  } else if (auto* list = dynamic_cast<wxListBox*>(control)) {
    for (const wxString& row : list->GetStrings()) expect_text_fits(list, row, 0);
  } else if (auto* choice = dynamic_cast<wxChoice*>(control)) {
    for (const wxString& entry : choice->GetStrings()) expect_text_fits(choice, entry, 0);
    // The best size also counts the arrow and borders, which the text widths above leave out.
    EXPECT_GE(choice->GetSize().x, choice->GetBestSize().x);
  } else if (dynamic_cast<wxStaticText*>(control) &&
             control->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END)) {
    // A text that shortens itself with an ellipsis has no width to keep.
  } else if (dynamic_cast<wxButton*>(control) || dynamic_cast<wxStaticText*>(control) ||
             dynamic_cast<wxStaticBox*>(control)) {
    expect_text_fits(control, control->GetLabel(), 0);
    if (dynamic_cast<wxButton*>(control)) {
      EXPECT_GE(control->GetSize().x, control->GetBestSize().x);
    }
  }
}

// Every control lies `inside` (given its rectangle on the screen), is not
// empty and holds its contents; no two overlap.
void expect_whole_and_apart(const std::vector<wxWindow*>& controls,
                            const std::function<bool(const wxRect&)>& inside) {
  // Without this, a dialog with no controls found would pass every check below.
  ASSERT_FALSE(controls.empty());
  for (wxWindow* control : controls) {
    SCOPED_TRACE(describe(control));
    EXPECT_TRUE(inside(control->GetScreenRect()));
    EXPECT_GT(control->GetSize().x, 0);
    EXPECT_GT(control->GetSize().y, 0);
    expect_contents_fit(control);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    // Starting at i + 1 looks at each pair once and never compares a control with itself. Controls
    // that merely touch do not intersect.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const wxRect a = controls[i]->GetScreenRect();
      const wxRect b = controls[j]->GetScreenRect();
      if (!a.Intersects(b)) continue;
      // A frame around a row holds its controls whole.
      const bool framed = (dynamic_cast<wxStaticBox*>(controls[i]) && a.Contains(b)) ||
                          (dynamic_cast<wxStaticBox*>(controls[j]) && b.Contains(a));
      EXPECT_TRUE(framed) << describe(controls[i]) << " overlaps " << describe(controls[j]);
    }
  }
}

}  // namespace

void expect_nothing_clipped_or_overlapping(wxDialog* dialog) {
  // Moved to screen coordinates, because the controls are compared by their screen rectangles.
  const wxRect inside(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize());
  std::vector<wxWindow*> controls;
  for (wxWindow* child : dialog->GetChildren()) {
    // Hidden controls take no part in the layout, and a dialog opened from this one is its child
    // too but lies outside it.
    if (child->IsShown() && !child->IsTopLevel()) controls.push_back(child);
  }
  expect_whole_and_apart(controls, [&](const wxRect& place) { return inside.Contains(place); });
}

void expect_nothing_clipped_sideways_or_overlapping(const std::vector<wxWindow*>& controls,
                                                    const wxRect& shown) {
  expect_whole_and_apart(controls, [&](const wxRect& place) {
    // Only left and right are compared, so a control above or below `shown` passes.
    return place.GetLeft() >= shown.GetLeft() && place.GetRight() <= shown.GetRight();
  });
}

doubled_interface_font::doubled_interface_font() {
  GtkSettings* settings = gtk_settings_get_default();
  // GLib hands over a copy of the string, which this object owns until its destructor frees it.
  g_object_get(settings, "gtk-font-name", &original, nullptr);
  // "Family Size": the size is the last word.
  const std::string name = original ? original : "Sans 10";
  // For "Sans 10" the last space is at 4, the size is 10 and the new name is "Sans 20". Searching
  // from the end keeps family names with spaces whole. The last word has to be a number, or
  // std::stod throws.
  const std::size_t space = name.rfind(' ');
  const double size = std::stod(name.substr(space + 1));
  const std::string doubled = name.substr(0, space) + " " + std::to_string(int(2 * size));
  g_object_set(settings, "gtk-font-name", doubled.c_str(), nullptr);
}

doubled_interface_font::~doubled_interface_font() {
  // The setting takes its own copy, so the string can be freed right after.
  g_object_set(gtk_settings_get_default(), "gtk-font-name", original, nullptr);
  g_free(original);
}

// GetRect is relative to the parent, so both controls need the same parent for the comparison to
// mean anything.
void expect_beside(const wxWindow* left, const wxWindow* right) {
  const wxRect l = left->GetRect();
  const wxRect r = right->GetRect();
  EXPECT_LE(l.GetRight(), r.GetLeft()) << describe(left) << " | " << describe(right);
  // The shorter one lies within the other's height.
  const wxRect& shorter = l.height <= r.height ? l : r;
  const wxRect& taller = l.height <= r.height ? r : l;
  // A control 20 high at y 5 lies within one 30 high at y 0: 5 >= 0 and 24 <= 29. With equal
  // heights the tops must match exactly.
  EXPECT_GE(shorter.GetTop(), taller.GetTop()) << describe(left) << " | " << describe(right);
  EXPECT_LE(shorter.GetBottom(), taller.GetBottom()) << describe(left) << " | " << describe(right);
}

}  // namespace brismere
