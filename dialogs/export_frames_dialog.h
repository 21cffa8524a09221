#pragma once

#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "frames/frame_export_settings.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxColourPickerCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;
class wxTextCtrl;

namespace brismere {

// The choices of a frame export, the same as the command line offers, shown
// filled in with `initial`. Modal; "Export" closes it with wxID_OK only when
// the choices can be exported (otherwise the user is told what is wrong and
// the dialog stays). While the choices make a sheet too large for web
// browsers, a line under them says so and what would fit; while they make a
// seamless loop shorter than `longest_lifespan` (of the effect exported),
// another line says that. The controls are public so that tests drive the
// real ones.
class ExportFramesDialog : public wxDialog {
 public:
  ExportFramesDialog(wxWindow* parent, const frame_export_settings& initial,
                     std::int32_t longest_lifespan = 0);

  // What the controls say now.
  frame_export_settings settings() const;

  wxRadioButton* sheet_choice;
  wxRadioButton* sequence_choice;
  wxRadioButton* gif_choice;
  wxTextCtrl* path_field;
  wxButton* browse_button;
  wxSpinCtrl* frames_field;
  wxSpinCtrl* every_field;
  wxCheckBox* warmup_lifespan_box;
  wxSpinCtrl* warmup_field;
  wxSpinCtrl* width_field;
  wxSpinCtrl* height_field;
  wxChoice* zoom_choice;
  wxCheckBox* transparent_box;
  wxColourPickerCtrl* colour_picker;
  wxSpinCtrl* columns_field;
  wxCheckBox* columns_automatic_box;
  wxStaticText* sheet_warning;
  wxCheckBox* loop_box;
  wxStaticText* loop_warning;

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnOk(wxCommandEvent& event);
  void EnableDependents();
  void ShowWarnings();
  void OnOutputChosen();
  void ShowWarning(wxStaticText* line, const std::string& warning);

  std::int32_t longest_lifespan_;
};

}  // namespace brismere
