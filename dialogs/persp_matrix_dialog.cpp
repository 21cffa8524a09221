#include "dialogs/persp_matrix_dialog.h"

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "dialogs/editor_window.h"

#include "dialogs/undo_keys.h"
#include "document/edit_session.h"
#include "render/aspect_choices.h"

namespace brismere {

namespace {
constexpr int id_aspect_choice = 504;
}

wxBEGIN_EVENT_TABLE(PerspMatrixDialog, wxDialog)
  EVT_CHOICE(id_aspect_choice, PerspMatrixDialog::OnAspectChoice)
wxEND_EVENT_TABLE()

PerspMatrixDialog::PerspMatrixDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Change Persp Matrix", wxDefaultPosition, wxSize(150, 100),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session) {
  wxArrayString labels;
  for (const char* label : aspect_choices) labels.Add(label);
  auto* choice = new wxChoice(this, id_aspect_choice, wxDefaultPosition, wxDefaultSize, labels, 0,
                              wxDefaultValidator, wxChoiceNameStr);
  grow_to_at_least(choice, wxSize(100, -1));
  choice->SetToolTip(
      "zoom of the view: 8x6 shows 8 x 6 view units, 4x3 the middle half at twice the size");
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(choice, wxSizerFlags().Border(wxALL, 6));
  show_current_settings();
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this, [this] { show_current_settings(); });
  show_editor(this, layout, wxSize(150, 100));
}

void PerspMatrixDialog::show_current_settings() {
  static_cast<wxChoice*>(FindWindow(id_aspect_choice))->SetSelection(session->zoom());
}

void PerspMatrixDialog::OnAspectChoice(wxCommandEvent& event) {
  // The main window follows the session and sets the view's projection.
  session->choose_zoom("Change Perspective Matrix", event.GetInt());
}

}  // namespace brismere
