#include "dialogs/persp_matrix_dialog.h"

#include <wx/arrstr.h>
#include <wx/choice.h>

#include "render/aspect_choices.h"
#include "render/test_gl_canvas.h"

namespace {
constexpr int id_aspect_choice = 504;
}

wxBEGIN_EVENT_TABLE(PerspMatrixDialog, wxDialog)
  EVT_CHOICE(id_aspect_choice, PerspMatrixDialog::OnAspectChoice)
wxEND_EVENT_TABLE()

PerspMatrixDialog::PerspMatrixDialog(wxWindow* parent, TestGLCanvas* canvas)
    : wxDialog(parent, wxID_ANY, "Change Persp Matrix", wxDefaultPosition, wxSize(150, 100),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      canvas(canvas) {
  wxArrayString labels;
  for (const char* label : aspect_choices) labels.Add(label);
  // No entry is selected: the dialog does not know which view is in force.
  new wxChoice(this, id_aspect_choice, wxDefaultPosition, wxSize(100, 20), labels, 0,
               wxDefaultValidator, wxChoiceNameStr);
  Show(true);
}

void PerspMatrixDialog::OnAspectChoice(wxCommandEvent& event) {
  // The canvas's context is the program's only one, so it is current here.
  canvas->SetProjection(event.GetInt());
}
