#include <wx/timer.h>
#include <wx/uiaction.h>

#include <chrono>
#include <string>
#include <vector>

#include "gallery/template_gallery.h"
#include "gallery/thumbnail_grid.h"
#include "runtime/emitter_reader.h"
#include "tests/app/editing_fixture.h"
#include "tests/gui/file_dialog_answer.h"

namespace brismere {

namespace {

std::vector<unsigned char> pixels_of(const wxBitmap& picture) {
  const wxImage image = picture.ConvertToImage();
  return {image.GetData(), image.GetData() + image.GetWidth() * image.GetHeight() * 3};
}

// A user of the gallery File > New from Template opens, in its real modal
// loop: watches its pictures until every one has moved, then presses the
// real keys `keys` over its grid. A gallery still open after a few seconds
// is cancelled, so that a fault fails the test instead of hanging it.
class gallery_user {
 public:
  explicit gallery_user(std::vector<int> keys) : keys_(std::move(keys)) {
    timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Look(); });
  }

  // Opens the gallery from the menu and acts until it has closed.
  void Use(MyFrame* frame) {
    started_ = std::chrono::steady_clock::now();
    timer_.Start(20);
    gui::send_menu(frame, id_new_from_template);
    timer_.Stop();
  }

  std::vector<effect_template> templates;
  std::size_t pictures = 0;
  // Pictures that changed since the gallery was first seen.
  std::size_t pictures_moving = 0;
  bool keys_pressed = false;
  bool cancelled_by_the_test = false;

 private:
  void Look() {
    template_gallery* gallery = gui::newest_window_of_type<template_gallery>();
    if (!gallery || !gallery->IsShown() || keys_pressed) return;
    if (std::chrono::steady_clock::now() - started_ > std::chrono::seconds(5)) {
      cancelled_by_the_test = true;
      gallery->EndModal(wxID_CANCEL);
      return;
    }
    if (first_.empty()) {
      templates = gallery->shown_templates();
      for (const wxBitmap& picture : gallery->pictures()) first_.push_back(pixels_of(picture));
      return;
    }
    pictures = gallery->pictures().size();
    pictures_moving = 0;
    for (std::size_t i = 0; i < first_.size() && i < pictures; ++i)
      pictures_moving += pixels_of(gallery->pictures()[i]) != first_[i];
    if (pictures_moving < first_.size()) return;

    thumbnail_grid* grid = nullptr;
    for (wxWindow* child : gallery->GetChildren())
      if (!grid) grid = dynamic_cast<thumbnail_grid*>(child);
    if (!grid) return;
    if (wxWindow::FindFocus() != grid) {
      grid->SetFocus();
      return;
    }
    keys_pressed = true;
    wxUIActionSimulator user;
    // Without a window manager, keys go to the window under the pointer.
    const wxRect over = grid->GetScreenRect();
    user.MouseMove(over.GetPosition() + wxPoint(over.width / 2, 4));
    for (int key : keys_) user.Char(key);
  }

  std::vector<int> keys_;
  std::vector<std::vector<unsigned char>> first_;
  std::chrono::steady_clock::time_point started_;
  wxTimer timer_;
};

using TemplateGalleryTest = editing_test;

}  // namespace

// The gallery opens with every template moving; Enter on the one selected
// (the second, after Right) opens it as a new effect named after it,
// unsaved and with nothing to undo, which Save then asks a file for.
TEST_F(TemplateGalleryTest, EnterOpensTheSelectedTemplateAsANewEffectNamedAfterIt) {
  gallery_user user({WXK_RIGHT, WXK_RETURN});
  user.Use(frame);
  EXPECT_FALSE(user.cancelled_by_the_test);
  ASSERT_TRUE(user.keys_pressed);
  ASSERT_GE(user.templates.size(), 12u);
  EXPECT_EQ(user.pictures, user.templates.size());
  EXPECT_EQ(user.pictures_moving, user.pictures);

  const effect_template& second = user.templates[1];
  EXPECT_EQ(title(), second.name + " \u2014 Brismere");
  EXPECT_TRUE(same_settings(settings_of(*emitter),
                            settings_of(read_standard_emitter(second.file.string()))));
  EXPECT_FALSE(session->has_unsaved_changes());
  EXPECT_FALSE(edit_item_enabled(wxID_UNDO));
  EXPECT_NE(emitter->texture_id, 0u);

  const file_dialog_seen saved = run_file_command(id_save, "", wxID_CANCEL);
  EXPECT_TRUE(saved.shown);
}

// Escape opens nothing and leaves the effect as it was.
TEST_F(TemplateGalleryTest, EscapeOpensNothing) {
  gallery_user user({WXK_ESCAPE});
  user.Use(frame);
  EXPECT_FALSE(user.cancelled_by_the_test);
  EXPECT_TRUE(user.keys_pressed);
  EXPECT_TRUE(same_settings(settings_of(*emitter), emitter_settings{}));
  EXPECT_EQ(title(), "Brismere");
}

}  // namespace brismere
