#include "app/my_frame.h"

#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/print_screen_command.h"
#include "dialogs/tweak_bitmap_dialog.h"

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_quit, MyFrame::OnQuit)
  EVT_MENU(id_change_persp_matrix, MyFrame::OnChangePerspMatrix)
  EVT_MENU(id_change_bitmap, MyFrame::OnChangeBitmap)
  EVT_MENU(id_print_screen, MyFrame::OnPrintScreen)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxFrame(parent, wxID_ANY, title, pos, size, style, wxFrameNameStr) {}

void MyFrame::OnQuit(wxCommandEvent&) {
  // Nothing is ever unsaved: quit at once, without a close event or prompt.
  Destroy();
}

void MyFrame::OnChangePerspMatrix(wxCommandEvent&) { new PerspMatrixDialog(this, canvas); }

void MyFrame::OnChangeBitmap(wxCommandEvent&) { new TweakBitmapDialog(this, canvas); }

void MyFrame::OnPrintScreen(wxCommandEvent&) { run_print_screen_command(this, canvas); }
