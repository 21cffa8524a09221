#pragma once

#include <functional>
#include <string>
#include <vector>

#include "inspector/inspector_field.h"

class wxBitmapToggleButton;
class wxButton;
class wxFlexGridSizer;
class wxStaticText;
class wxWindow;
class wxWrapSizer;

namespace brismere {

class TestGLCanvas;

// The texture as pictures: a thumbnail of each texture of the texture
// folders (texture_names.h), drawn with its alpha over a checkerboard, the
// one in use pressed; a click chooses it, "Browse…" takes any image file.
// Choosing is what "Select Bitmap" does (dialogs/texture_choice.h): a
// texture that cannot be loaded is not chosen and the status line says why.
class texture_pictures : public inspector_field {
 public:
  // `relayout` is called when the pictures change (another effect folder).
  texture_pictures(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                   field_context context, TestGLCanvas& view, std::function<void()> relayout);

  void show(const emitter_settings& settings) override;

  // The texture names the pictures stand for, in their order.
  const std::vector<std::string>& names() const { return names_; }
  const std::vector<wxBitmapToggleButton*>& pictures() const { return pictures_; }
  wxButton* browse_button() const { return browse_; }

  // What a click on a picture or a file chosen by Browse does.
  void choose(const std::string& texture);

 private:
  void offer(std::vector<std::string> names);
  void browse();

  field_context context_;
  TestGLCanvas& view_;
  std::function<void()> relayout_;
  wxWindow* parent_;
  wxWrapSizer* shelf_;
  wxStaticText* in_use_;
  wxButton* browse_;
  std::vector<std::string> names_;
  std::vector<wxBitmapToggleButton*> pictures_;
  std::string shown_texture_;
};

}  // namespace brismere
