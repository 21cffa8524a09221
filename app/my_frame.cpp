#include "app/my_frame.h"

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_quit, MyFrame::OnQuit)
wxEND_EVENT_TABLE()

MyFrame::MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxFrame(parent, wxID_ANY, title, pos, size, style, wxFrameNameStr) {}

void MyFrame::OnQuit(wxCommandEvent&) {
  // Nothing is ever unsaved: quit at once, without a close event or prompt.
  Destroy();
}
