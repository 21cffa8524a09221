#include "app/my_frame.h"

#include "dialogs/persp_matrix_dialog.h"

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_quit, MyFrame::OnQuit)
  EVT_MENU(id_change_persp_matrix, MyFrame::OnChangePerspMatrix)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxFrame(parent, wxID_ANY, title, pos, size, style, wxFrameNameStr) {}

void MyFrame::OnQuit(wxCommandEvent&) {
  // Nothing is ever unsaved: quit at once, without a close event or prompt.
  Destroy();
}

void MyFrame::OnChangePerspMatrix(wxCommandEvent&) { new PerspMatrixDialog(this, canvas); }
