#include "inspector/texture_pictures.h"

#include <filesystem>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/tglbtn.h>
#include <wx/wrapsizer.h>

#include "dialogs/texture_choice.h"
#include "images/image_error.h"
#include "inspector/texture_names.h"
#include "textures/texture_location.h"
#include "view/test_gl_canvas.h"
#include "wx_images/image_bitmap.h"

namespace brismere {

namespace {

// A thumbnail's side and checkerboard squares, in logical pixels.
constexpr int thumbnail_side = 40;
constexpr int checker_cell = 5;

constexpr char image_wildcard[] =
    "Images|*.png;*.PNG;*.jpg;*.jpeg;*.bmp;*.tga;*.tif;*.tiff;*.gif;*.rgb;*.rgba;*.bw;*.sgi|"
    "All files|*";

// The texture's thumbnail at the screen's own resolution; an empty bitmap
// when the file cannot be read as an image.
wxBitmap thumbnail(const std::string& texture, const TestGLCanvas& view, const wxWindow& parent) {
  const double scale = parent.GetContentScaleFactor();
  const int side = int(thumbnail_side * scale);
  try {
    const wxImage image = preview_over_checkerboard(
        texture_file_path(texture, view.EmitterFolder()).string(), wxSize(side, side),
        int(checker_cell * scale));
    return wxBitmap(image, -1, scale);
  } catch (const image_error&) {
    return wxBitmap();
  }
}

wxString shown_name(const std::string& texture) {
  return wxString(texture.c_str(), *wxConvFileName);
}

}  // namespace

texture_pictures::texture_pictures(wxWindow* parent, wxFlexGridSizer& rows,
                                   const setting_row& row, field_context context,
                                   TestGLCanvas& view, std::function<void()> relayout)
    : context_(std::move(context)),
      view_(view),
      relayout_(std::move(relayout)),
      parent_(parent),
      shelf_(new wxWrapSizer(wxHORIZONTAL)),
      in_use_(nullptr),
      browse_(nullptr) {
  const wxString hint = wxString::FromUTF8(row.hint);
  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(row.label));
  label->SetToolTip(hint);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(shelf_, wxSizerFlags().Expand());
  auto* line = new wxBoxSizer(wxHORIZONTAL);
  browse_ = new wxButton(parent, wxID_ANY, wxString::FromUTF8("Browse\u2026"));
  browse_->SetToolTip("Choose any image file as the particle's picture");
  browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { browse(); });
  in_use_ = new wxStaticText(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxST_ELLIPSIZE_MIDDLE);
  in_use_->SetToolTip(hint);
  // A long name shortens itself with an ellipsis in the room its line
  // leaves, a few letters at least, rather than widen the inspector.
  in_use_->SetMinSize(wxSize(4 * in_use_->GetCharWidth(), -1));
  line->Add(browse_, wxSizerFlags().CenterVertical());
  line->Add(in_use_, wxSizerFlags(1).CenterVertical().Border(wxLEFT, parent->FromDIP(6)));
  column->Add(line, wxSizerFlags().Expand().Border(wxTOP, parent->FromDIP(4)));
  rows.Add(label, wxSizerFlags().Top());
  rows.Add(column, wxSizerFlags().Expand());
  rows.AddSpacer(0);
  offer(texture_names(view_.EmitterFolder()));
  show(context_.session.emitter());
}

void texture_pictures::offer(std::vector<std::string> names) {
  if (names == names_ && !pictures_.empty()) return;
  for (wxBitmapToggleButton* picture : pictures_) picture->Destroy();
  pictures_.clear();
  shelf_->Clear();
  names_.clear();
  for (const std::string& name : names) {
    const wxBitmap bitmap = thumbnail(name, view_, *parent_);
    if (!bitmap.IsOk()) continue;
    auto* picture = new wxBitmapToggleButton(parent_, wxID_ANY, bitmap);
    // The pictures come before Browse in the tab order.
    picture->MoveBeforeInTabOrder(browse_);
    picture->SetToolTip(wxFileName(shown_name(name), wxPATH_WIN).GetFullName());
    picture->Bind(wxEVT_TOGGLEBUTTON, [this, name](wxCommandEvent&) { choose(name); });
    shelf_->Add(picture, wxSizerFlags().Border(wxRIGHT | wxBOTTOM, parent_->FromDIP(2)));
    pictures_.push_back(picture);
    names_.push_back(name);
  }
  if (relayout_) relayout_();
}

void texture_pictures::show(const emitter_settings& settings) {
  const std::string& texture = settings.texture_file;
  if (texture != shown_texture_) {
    // Another texture may come from another effect folder, with pictures
    // of its own.
    offer(texture_names(view_.EmitterFolder()));
    shown_texture_ = texture;
  }
  for (std::size_t i = 0; i < pictures_.size(); ++i) pictures_[i]->SetValue(names_[i] == texture);
  if (in_use_->GetLabel() != shown_name(texture)) in_use_->SetLabel(shown_name(texture));
}

void texture_pictures::choose(const std::string& texture) {
  const wxString why = choose_texture(view_, context_.session, texture);
  if (!why.empty() && context_.tell) {
    context_.tell("The particle texture was not changed: " + why);
  }
  // A failed choice, or the texture in use again, leaves the pressed
  // picture as it was.
  show(context_.session.emitter());
}

void texture_pictures::browse() {
  wxFileDialog dialog(parent_, "Choose the Particle Texture", wxEmptyString, wxEmptyString,
                      image_wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  const std::string path(dialog.GetPath().fn_str());
  // A file of a texture folder goes by its portable name, so that the
  // effect file finds it wherever the folder is.
  const std::string name =
      "particle_images\\" + std::filesystem::path(path).filename().string();
  std::error_code error;
  const bool in_texture_folder =
      std::filesystem::equivalent(texture_file_path(name, view_.EmitterFolder()), path, error);
  choose(in_texture_folder ? name : path);
}

}  // namespace brismere
