// The program as installed and started from a folder without textures (the
// user's home): the default texture and the texture chooser come from the
// installed data folder.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/statbmp.h>

#include "app/my_frame.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// Restarts the program with its working directory and its data folder set apart, so that a texture
// found can be traced to the data folder. The order in SetUp matters: data first, then the
// directory, then the restart that reads both.
class InstalledTexturesTest : public testing::Test {
 protected:
  void SetUp() override {
    data = std::make_unique<installed_data_for_test>();
    // The source path is relative to the directory the tests started in, so the copy has to come
    // before the directory changes.
    fs::copy(fs::current_path() / "particle_images", data->path() / "particle_images");
    original = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(working.file("")));
    gui::restart_app();
    // Fetched after the restart, since a canvas from before it would belong to the closed program.
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
  }

  void TearDown() override {
    // Later tests rely on the starting directory too, so it is restored even when a test fails.
    wxSetWorkingDirectory(original);
    data.reset();
  }

  scratch_folder working;
  std::unique_ptr<installed_data_for_test> data;
  wxString original;
  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(InstalledTexturesTest, StartTexturedAndChooseAmongTheInstalledTextures) {
  // The message is built only when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(gui::shown_messages().empty()) << gui::shown_messages().front();
  EXPECT_EQ(canvas->document().emitter().texture_file, "particle_images\\particle8.rgb");
  EXPECT_NE(canvas->document().emitter().texture_id, 0u);

  gui::send_menu(gui::main_frame(), id_change_bitmap);
  auto* dialog = gui::newest_window_of_type<TweakBitmapDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* choice = dynamic_cast<wxChoice*>(dialog->FindWindow(151));
  ASSERT_NE(choice, nullptr);
  // One entry for each file in the installed folder, counted from the disk rather than fixed here.
  EXPECT_EQ(choice->GetCount(), std::distance(fs::directory_iterator(data->path() / "particle_images"),
                                              fs::directory_iterator()));
  EXPECT_EQ(choice->GetStringSelection(), "particle8.rgb");
  EXPECT_TRUE(dialog->preview->GetBitmap().IsOk());

  const int spark = choice->FindString("spark.rgb", true);
  ASSERT_NE(spark, wxNOT_FOUND);
  const std::uint32_t before = canvas->document().emitter().texture_id;
  gui::send_choice(choice, spark);
  EXPECT_EQ(canvas->document().emitter().texture_file, "particle_images\\spark.rgb");
  EXPECT_NE(canvas->document().emitter().texture_id, before);
  EXPECT_TRUE(dialog->preview->GetBitmap().IsOk());
  EXPECT_TRUE(gui::shown_messages().empty());
  // The working folder is still empty, so no texture was copied or written there along the way.
  EXPECT_TRUE(working.entries().empty());
}

}  // namespace brismere
