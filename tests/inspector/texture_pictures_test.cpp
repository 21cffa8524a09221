#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <wx/button.h>
#include <wx/statusbr.h>
#include <wx/tglbtn.h>

#include "inspector/number_field.h"
#include "inspector/texture_pictures.h"
#include "menus/main_menu.h"
#include "tests/gui/real_file_chooser.h"
#include "tests/images/test_images.h"
#include "tests/inspector/inspector_fixture.h"

namespace brismere {

namespace {

using TexturePictures = inspector_test;

// The one picture pressed, or -1 when none or several are.
int pressed(const texture_pictures& pictures) {
  int found = -1;
  for (std::size_t i = 0; i < pictures.pictures().size(); ++i) {
    if (!pictures.pictures()[i]->GetValue()) continue;
    if (found != -1) return -1;
    found = static_cast<int>(i);
  }
  return found;
}

int index_of(const texture_pictures& pictures, const std::string& texture) {
  const auto& names = pictures.names();
  const auto at = std::find(names.begin(), names.end(), texture);
  return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

// Presses Browse… and answers GTK's chooser on screen with `path`.
void browse_for(texture_pictures& pictures, const std::string& path) {
  const gui::chooser_seen seen = gui::answer_real_chooser(
      [&] {
        wxCommandEvent press(wxEVT_BUTTON, pictures.browse_button()->GetId());
        press.SetEventObject(pictures.browse_button());
        pictures.browse_button()->ProcessWindowEvent(press);
      },
      {wxString::FromUTF8(path)});
  EXPECT_TRUE(seen.shown);
}

// A click with the real pointer on another texture's picture chooses it as
// one edit, presses that picture alone, and undoes to the picture before.
TEST_F(TexturePictures, AClickOnAPictureChoosesItsTextureAsOneEdit) {
  auto* pictures = field<texture_pictures>("texture_file");
  ASSERT_NE(pictures, nullptr);
  const std::string before = emitter->texture_file;
  ASSERT_GE(pictures->names().size(), 2u);
  EXPECT_EQ(pressed(*pictures), index_of(*pictures, before));

  const int other = before == pictures->names()[0] ? 1 : 0;
  wxBitmapToggleButton* picture = pictures->pictures()[other];
  scroll_to(picture);
  wxUIActionSimulator hands;
  const wxRect rect = picture->GetScreenRect();
  hands.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
  gui::pump(gui::milliseconds(100));
  hands.MouseClick();
  ASSERT_TRUE(gui::pump_until([&] { return emitter->texture_file == pictures->names()[other]; }));
  EXPECT_EQ(pressed(*pictures), other);
  EXPECT_EQ(session().history().undo_count(), 1u);

  gui::send_menu(frame, id_undo);
  EXPECT_EQ(emitter->texture_file, before);
  EXPECT_EQ(pressed(*pictures), index_of(*pictures, before));
}

// Browse… takes any image file through the real chooser: one outside the
// texture folders goes by its full path, one inside a texture folder by
// its portable name, so that the effect file finds it anywhere; a file that
// is no image leaves the texture as it was and says why.
TEST_F(TexturePictures, BrowseTakesAnyImageAndNamesTextureFolderFilesPortably) {
  auto* pictures = field<texture_pictures>("texture_file");
  ASSERT_NE(pictures, nullptr);
  scratch_folder folder;
  const std::string outside = folder.file("my spark.rgb");
  std::filesystem::copy_file("particle_images/spark.rgb", outside);

  browse_for(*pictures, outside);
  EXPECT_EQ(emitter->texture_file, outside);
  EXPECT_EQ(pressed(*pictures), -1);

  const std::string portable = pictures->names().back();
  ASSERT_EQ(portable.rfind("particle_images\\", 0), 0u) << portable;
  browse_for(*pictures, wxGetCwd().utf8_string() + "/particle_images/" +
                            portable.substr(portable.find('\\') + 1));
  EXPECT_EQ(emitter->texture_file, portable);
  EXPECT_EQ(pressed(*pictures), index_of(*pictures, portable));
  EXPECT_EQ(session().history().undo_count(), 2u);

  const std::string not_an_image = folder.file("notes.rgb");
  {
    std::FILE* file = std::fopen(not_an_image.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("no picture here", file);
    std::fclose(file);
  }
  browse_for(*pictures, not_an_image);
  EXPECT_EQ(emitter->texture_file, portable);
  EXPECT_EQ(session().history().undo_count(), 2u);
  EXPECT_NE(frame->GetStatusBar()->GetStatusText(0).Find("not changed"), wxNOT_FOUND)
      << frame->GetStatusBar()->GetStatusText(0);
}

// Walking the panel with Tab from its first field keeps each field the keys
// reach in view: the panel scrolls down with the focus.
TEST_F(TexturePictures, TabWalksThePanelAndEveryFocusedFieldIsInView) {
  wxWindow* first = field<number_field>("emit_rate")->text();
  first->SetFocus();
  gui::pump(gui::milliseconds(100));
  wxUIActionSimulator hands;
  point_at(first, hands);
  ASSERT_EQ(wxWindow::FindFocus(), first);
  // The control that took the focus last, as the toolkit announces it.
  wxWindow* focused = first;
  panel->Bind(wxEVT_CHILD_FOCUS, [&](wxChildFocusEvent& event) {
    event.Skip();
    focused = wxWindow::FindFocus() ? wxWindow::FindFocus() : event.GetWindow();
  });
  int scrolled = 0;
  for (int press = 0; press < 25; ++press) {
    hands.Char(WXK_TAB);
    gui::pump(gui::milliseconds(60));
    const wxRect shown = panel->GetScreenRect();
    const wxRect place = focused->GetScreenRect();
    EXPECT_TRUE(shown.Contains(place)) << "Tab " << press << ": " << focused->GetClassInfo()->GetClassName();
    scrolled = std::max(scrolled, panel->GetViewStart().y);
  }
  EXPECT_GT(scrolled, 0);
}

}  // namespace

}  // namespace brismere
