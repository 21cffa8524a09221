#pragma once

#include <wx/frame.h>

class TestGLCanvas;

// Menu command ids of the main window.
enum menu_id : int {
  id_print_screen = 132,
  id_change_persp_matrix = 150,
  id_change_parameters = 152,
  id_change_bitmap = 153,
  id_change_color_map = 154,
  id_export_particle_info = 155,
  id_import_particle_info = 156,
  id_quit = wxID_EXIT,
};

// The main window: routes every menu command to its handler. The canvas is a
// child window and goes with the frame.
class MyFrame : public wxFrame {
 public:
  MyFrame(wxWindow* parent, const wxString& title, const wxPoint& pos, const wxSize& size,
          long style = wxDEFAULT_FRAME_STYLE);

  TestGLCanvas* canvas = nullptr;

 private:
  void OnQuit(wxCommandEvent& event);
  void OnChangePerspMatrix(wxCommandEvent& event);
  void OnChangeParameters(wxCommandEvent& event);
  void OnChangeColorMap(wxCommandEvent& event);
  void OnExportParticleInfo(wxCommandEvent& event);
  void OnImportParticleInfo(wxCommandEvent& event);
  void OnChangeBitmap(wxCommandEvent& event);
  void OnPrintScreen(wxCommandEvent& event);

  wxDECLARE_EVENT_TABLE();
};
