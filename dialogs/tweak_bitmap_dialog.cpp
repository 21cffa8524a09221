#include "dialogs/tweak_bitmap_dialog.h"

#include <filesystem>
#include <string>

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/statbmp.h>

#include "engine/image_open_failed.h"
#include "images/image_bitmap.h"
#include "images/image_error.h"
#include "images/installed_data_folder.h"
#include "render/test_gl_canvas.h"

namespace {

constexpr int id_bitmap_choice = 151;

// Textures are named with a backslash whatever the system, so that emitter
// files stay portable; the image layer turns it into a path when it opens one.
const std::string texture_folder_prefix = "particle_images\\";

std::string file_name_bytes(const wxString& name) { return std::string(name.fn_str()); }

wxString shown_file_name(const std::string& name) {
  return wxString(name.c_str(), *wxConvFileName);
}

// The preview of `texture`; empty, with the user told why, when the file
// cannot be read as an image.
wxBitmap preview_of(const std::string& texture) {
  try {
    return bitmap_from_image_file(texture);
  } catch (const image_error& failure) {
    wxLogError("No preview of \"%s\": %s", shown_file_name(texture), wxString(failure.fault()));
    return wxBitmap();
  }
}

// The texture folder of the working folder, or the installed one when the
// working folder has none: the names chosen from either resolve the same way
// when the image layer opens them.
wxString texture_folder() {
  const wxString working = wxGetCwd() + wxFILE_SEP_PATH + "particle_images";
  if (wxDir::Exists(working)) return working;
  const std::filesystem::path installed = installed_data_folder();
  if (installed.empty()) return working;
  return wxString((installed / "particle_images").string().c_str(), *wxConvFileName);
}

// The plain, visible files of the texture folder, in the order the system
// lists them.
wxArrayString texture_folder_files() {
  wxArrayString paths;
  wxDir::GetAllFiles(texture_folder(), &paths, wxEmptyString, wxDIR_FILES);
  wxArrayString names;
  for (const wxString& path : paths) names.Add(wxFileName(path).GetFullName());
  return names;
}

}  // namespace

wxBEGIN_EVENT_TABLE(TweakBitmapDialog, wxDialog)
  EVT_CHOICE(id_bitmap_choice, TweakBitmapDialog::OnBitmapChoice)
wxEND_EVENT_TABLE()

TweakBitmapDialog::TweakBitmapDialog(wxWindow* parent, TestGLCanvas* canvas)
    : wxDialog(parent, wxID_ANY, "Select Bitmap", wxPoint(0, 10), wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      canvas(canvas) {
  const std::string current = canvas->emitter->texture_file;
  preview = new wxStaticBitmap(this, wxID_ANY, preview_of(current), wxPoint(50, 30),
                               wxDefaultSize, 0, "message");
  const wxArrayString names = texture_folder_files();
  auto* choice = new wxChoice(this, id_bitmap_choice, wxPoint(50, 0), wxSize(140, 20), names, 0,
                              wxDefaultValidator, wxChoiceNameStr);
  for (unsigned i = 0; i < names.size(); ++i) {
    if (texture_folder_prefix + file_name_bytes(names[i]) == current) {
      choice->SetSelection(int(i));
      break;
    }
  }
  Show(true);
}

void TweakBitmapDialog::OnBitmapChoice(wxCommandEvent& event) {
  const std::string texture = texture_folder_prefix + file_name_bytes(event.GetString());
  standard_emitter& emitter = *canvas->emitter;
  const std::string previous = emitter.texture_file;
  // Loading a texture needs the canvas's context, the program's only one.
  canvas->MakeContextCurrent();
  try {
    emitter.set_texture(texture);
  } catch (const oxel::oxel_error::image_open_failed&) {
    // New particles keep the previous texture; its name stays with it, so
    // that an export does not write a texture the emitter is not using.
    emitter.texture_file = previous;
    preview->SetBitmap(wxBitmap());
    const std::string& fault = canvas->last_texture_fault();
    const wxString why = fault.empty()
                             ? shown_file_name(texture) + ": no graphics context to load it into"
                             : shown_file_name(fault);
    wxLogError("The particle texture was not changed: %s. New particles keep \"%s\".", why,
               shown_file_name(previous));
    return;
  }
  preview->SetBitmap(preview_of(texture));
}
