#include "dialogs/persp_matrix_dialog.h"

#include <wx/arrstr.h>
#include <wx/choice.h>

#include "dialogs/undo_keys.h"
#include "engine/edit_session.h"
#include "render/aspect_choices.h"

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
  new wxChoice(this, id_aspect_choice, wxDefaultPosition, wxSize(100, 20), labels, 0,
               wxDefaultValidator, wxChoiceNameStr);
  show_current_settings();
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this);
  Show(true);
}

void PerspMatrixDialog::show_current_settings() {
  static_cast<wxChoice*>(FindWindow(id_aspect_choice))->SetSelection(session->zoom());
}

void PerspMatrixDialog::OnAspectChoice(wxCommandEvent& event) {
  // The main window follows the session and sets the view's projection.
  session->choose_zoom("Change Perspective Matrix", event.GetInt());
}
