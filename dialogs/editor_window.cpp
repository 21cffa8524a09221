#include "dialogs/editor_window.h"

#include <algorithm>
#include <vector>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "dialogs/editor_placement.h"

namespace brismere {

namespace {

screen_rect as_screen_rect(const wxRect& r) { return {r.x, r.y, r.width, r.height}; }

void place_beside_main_window(wxDialog* dialog) {
  wxWindow* main_window = dialog->GetParent();
  if (!main_window) return;
  const int display = wxDisplay::GetFromWindow(main_window);
  const wxRect work_area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
  std::vector<screen_rect> open_editors;
  for (wxWindow* sibling : main_window->GetChildren()) {
    if (sibling != dialog && sibling->IsTopLevel() && sibling->IsShown() &&
        !sibling->IsBeingDeleted()) {
      open_editors.push_back(as_screen_rect(sibling->GetScreenRect()));
    }
  }
  const wxSize size = dialog->GetSize();
  const screen_rect place =
      place_editor(size.x, size.y, as_screen_rect(main_window->GetScreenRect()),
                   as_screen_rect(work_area), open_editors);
  dialog->Move(place.x, place.y);
}

}  // namespace

void show_editor(wxDialog* dialog, wxSizer* layout, const wxSize& least) {
  dialog->SetSizerAndFit(layout);
  const wxSize fitted = dialog->GetSize();
  dialog->SetSize(wxSize(std::max(fitted.x, least.x), std::max(fitted.y, least.y)));
  // Closed editors are destroyed rather than hidden: each menu choice opens a
  // new one, so a hidden one would only linger until the program ends.
  dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) { dialog->Destroy(); });
  dialog->Bind(wxEVT_CHAR_HOOK, [dialog](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers()) {
      dialog->Close();
      return;
    }
    event.Skip();
  });
  place_beside_main_window(dialog);
  dialog->Show(true);
}

void fit_field_to(wxTextCtrl* field, int least_width, const wxString& widest) {
  const int needed = field->GetSizeFromTextSize(field->GetTextExtent(widest).x).x;
  // The toolkit's own height for a field does not grow with a larger font
  // here: a line of text and the frame and padding around it (5 pixels
  // above and below at the default font) must fit.
  const int height = std::max(field->GetBestSize().y, field->GetCharHeight() + 10);
  field->SetMinSize(wxSize(std::max(least_width, needed), height));
}

void grow_to_at_least(wxWindow* control, const wxSize& least) {
  const wxSize best = control->GetBestSize();
  control->SetMinSize(wxSize(std::max(best.x, least.x), std::max(best.y, least.y)));
}

void commit_on_focus_loss(wxTextCtrl* field) {
  field->Bind(wxEVT_TEXT_ENTER, [field](wxCommandEvent& event) {
    field->DiscardEdits();
    event.Skip();
  });
  field->Bind(wxEVT_KILL_FOCUS, [field](wxFocusEvent& event) {
    event.Skip();
    // A closing editor loses focus too, while its controls are going away:
    // nothing is committed then.
    if (!field->IsModified() || field->IsBeingDeleted() || !field->IsShownOnScreen()) return;
    wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
    enter.SetEventObject(field);
    enter.SetString(field->GetValue());
    field->ProcessWindowEvent(enter);
  });
}

}  // namespace brismere
