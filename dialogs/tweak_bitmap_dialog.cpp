#include "dialogs/tweak_bitmap_dialog.h"

#include <filesystem>
#include <set>
#include <string>

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "dialogs/editor_window.h"
#include "dialogs/texture_choice.h"
#include "dialogs/undo_keys.h"
#include "document/edit_session.h"
#include "images/image_error.h"
#include "textures/installed_data_folder.h"
#include "textures/texture_location.h"
#include "view/test_gl_canvas.h"
#include "wx_images/image_bitmap.h"

namespace brismere {

namespace {

constexpr int id_bitmap_choice = 151;

// Textures are named with a backslash whatever the system, so that emitter
// files stay portable; the image layer turns it into a path when it opens one.
const std::string texture_folder_prefix = "particle_images\\";

std::string file_name_bytes(const wxString& name) { return std::string(name.fn_str()); }

wxString shown_file_name(const std::string& name) {
  return wxString(name.c_str(), *wxConvFileName);
}

// The preview's room, in the toolkit's logical pixels; a texture is scaled to
// fill it, so that small ones show their shape and large ones fit.
constexpr int preview_side = 192;
constexpr int checker_cell = 8;

// The image file `file` scaled to fit the preview's room and drawn with its
// alpha over a checkerboard, at the screen's own resolution so that it stays
// sharp on a high-density display.
wxBitmap checkerboard_preview(const std::string& file) {
  const double scale = wxDisplay().GetScaleFactor();
  const int side = int(preview_side * scale);
  return wxBitmap(preview_over_checkerboard(file, wxSize(side, side), int(checker_cell * scale)),
                  -1, scale);
}

// The preview of `texture`, read from where the view finds it; empty when
// the file cannot be read as an image. The user is told once per name: an
// unreadable current texture would otherwise bring the same message with
// every chooser opened.
wxBitmap preview_of(const std::string& texture, const TestGLCanvas& view) {
  try {
    return checkerboard_preview(texture_file_path(texture, view.EmitterFolder()).string());
  } catch (const image_error& failure) {
    static std::set<std::string> told;
    if (told.insert(texture).second)
      wxLogError("No preview of \"%s\": %s", shown_file_name(texture), wxString(failure.fault()));
    return wxBitmap();
  }
}

// The texture folder of the working folder, or the installed one when the
// working folder has none: the names chosen from either resolve the same way
// when the texture lookup opens them.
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

TweakBitmapDialog::TweakBitmapDialog(wxWindow* parent, TestGLCanvas* canvas,
                                     edit_session* session)
    : wxDialog(parent, wxID_ANY, "Select Bitmap", wxPoint(0, 10), wxSize(400, 300),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      canvas(canvas),
      session(session) {
  const std::string current = session->emitter().texture_file;
  preview = new wxStaticBitmap(this, wxID_ANY, preview_of(current, *canvas), wxDefaultPosition,
                               wxDefaultSize, 0, "message");
  previewed_ = current;
  auto* choice = new wxChoice(this, id_bitmap_choice, wxDefaultPosition, wxDefaultSize,
                              texture_folder_files(), 0, wxDefaultValidator, wxChoiceNameStr);
  grow_to_at_least(choice, wxSize(140, -1));
  choice->SetToolTip("texture of new particles: an image file of the folder particle_images");
  preview->SetToolTip("the texture, scaled to fit, with its transparent parts over a "
                      "checkerboard");
  // The preview keeps its room whatever it shows, so that a choice does not
  // resize the dialog.
  preview->SetMinSize(wxSize(preview_side, preview_side));
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(choice, wxSizerFlags().Border(wxALL, 8));
  layout->Add(preview, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
  show_current_settings();
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  textures_followed_ = canvas->textures_read_again.subscribe([this] {
    previewed_.clear();
    show_current_settings();
  });
  forward_undo_keys(*this, [this] { show_current_settings(); });
  show_editor(this, layout, wxSize(400, 300));
}

void TweakBitmapDialog::show_current_settings() {
  const std::string& current = session->emitter().texture_file;
  auto* choice = static_cast<wxChoice*>(FindWindow(id_bitmap_choice));
  int in_use = wxNOT_FOUND;
  for (unsigned i = 0; i < choice->GetCount(); ++i) {
    if (texture_folder_prefix + file_name_bytes(choice->GetString(i)) == current) {
      in_use = int(i);
      break;
    }
  }
  choice->SetSelection(in_use);
  if (previewed_ == current) return;
  preview->SetBitmap(preview_of(current, *canvas));
  previewed_ = current;
}

void TweakBitmapDialog::OnBitmapChoice(wxCommandEvent& event) {
  const std::string texture = texture_folder_prefix + file_name_bytes(event.GetString());
  const std::string previous = session->emitter().texture_file;
  const wxString why = choose_texture(*canvas, *session, texture);
  if (!why.empty()) {
    // The dialog shows the texture in use, not the one that failed.
    previewed_.clear();
    show_current_settings();
    wxLogError("The particle texture was not changed: %s. New particles keep \"%s\".", why,
               shown_file_name(previous));
    return;
  }
  // The same texture again is no edit, and a preview cleared by a failure
  // shows it again.
  show_current_settings();
}

}  // namespace brismere
