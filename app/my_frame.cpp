#include "app/my_frame.h"

#include "dialogs/color_map_dialog.h"
#include "dialogs/persp_matrix_dialog.h"
#include "dialogs/print_screen_command.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "files/export_command.h"
#include "files/import_command.h"
#include "render/test_gl_canvas.h"

wxBEGIN_EVENT_TABLE(MyFrame, wxFrame)
  EVT_MENU(id_quit, MyFrame::OnQuit)
  EVT_MENU(id_change_persp_matrix, MyFrame::OnChangePerspMatrix)
  EVT_MENU(id_change_parameters, MyFrame::OnChangeParameters)
  EVT_MENU(id_change_color_map, MyFrame::OnChangeColorMap)
  EVT_MENU(id_export_particle_info, MyFrame::OnExportParticleInfo)
  EVT_MENU(id_import_particle_info, MyFrame::OnImportParticleInfo)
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

void MyFrame::OnChangeParameters(wxCommandEvent&) {
  new TweakParamsDialog(this, canvas->emitter.get());
}

void MyFrame::OnChangeColorMap(wxCommandEvent&) { new ColorMapDialog(this, canvas->emitter.get()); }

void MyFrame::OnExportParticleInfo(wxCommandEvent&) {
  if (canvas && canvas->emitter) export_particle_info(this, *canvas->emitter);
}

void MyFrame::OnImportParticleInfo(wxCommandEvent&) {
  if (canvas) import_particle_info(this, *canvas);
}

void MyFrame::OnChangeBitmap(wxCommandEvent&) { new TweakBitmapDialog(this, canvas); }

void MyFrame::OnPrintScreen(wxCommandEvent&) { run_print_screen_command(this, canvas); }
