#pragma once

#include <cmath>

#include <gtk/gtk.h>
#include <wx/colordlg.h>
#include <wx/testing.h>

namespace brismere {

// Answers the toolkit's colour dialog with `colour` through GTK's own colour
// selection widget, as a user's pick would, without running it modally.
class colour_dialog_answer : public wxExpectModalBase<wxColourDialog, colour_dialog_answer> {
 public:
  colour_dialog_answer(const wxColour& colour, wxColour& offered)
      : colour_(colour), offered_(&offered) {}

 protected:
  int OnInvoked(wxColourDialog* dialog) const override {
    // The toolkit builds its colour dialog on GTK's older colour selection.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkColorSelection* selection = GTK_COLOR_SELECTION(gtk_color_selection_dialog_get_color_selection(
        GTK_COLOR_SELECTION_DIALOG(dialog->GetHandle())));
    GdkRGBA shown;
    gtk_color_selection_get_current_rgba(selection, &shown);
    const GdkRGBA picked{colour_.Red() / 255.0, colour_.Green() / 255.0, colour_.Blue() / 255.0, 1};
    gtk_color_selection_set_current_rgba(selection, &picked);
    G_GNUC_END_IGNORE_DEPRECATIONS
    offered_->Set(std::lround(shown.red * 255), std::lround(shown.green * 255),
                  std::lround(shown.blue * 255));
    return wxID_OK;
  }

 private:
  wxColour colour_;
  wxColour* offered_;
};

}  // namespace brismere
