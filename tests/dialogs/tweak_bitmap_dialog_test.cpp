#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filefn.h>
#include <wx/imagpng.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

#include "app/my_frame.h"
#include "dialogs/tweak_bitmap_dialog.h"
#include "textures/texture_cache.h"
#include "wx_images/checkerboard.h"
#include "images/image_file.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// The preview's room: textures are scaled to fill it, keeping their shape.
constexpr int preview_side = 192;

wxSize fitted_preview_size(wxSize image) {
  const double fit = std::min(double(preview_side) / image.x, double(preview_side) / image.y);
  return wxSize(int(std::lround(image.x * fit)), int(std::lround(image.y * fit)));
}

std::string file_text(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool any_message_names(const std::string& text) {
  for (const wxString& message : gui::shown_messages())
    if (message.Contains(text)) return true;
  return false;
}

// The program runs in a working folder of its own whose particle_images/
// holds three textures, a file that is no image, a hidden image and a
// subfolder, next to a user's file named like the old scratch file of the
// preview conversion.
class TweakBitmapDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "brismere-chooser-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work = pattern;
    const fs::path source = fs::current_path() / "particle_images";
    const fs::path textures = work / "particle_images";
    fs::create_directories(textures / "nested");
    for (const char* name : {"particle8.rgb", "square.rgb", "flare.bw"})
      fs::copy_file(source / name, textures / name);
    fs::copy_file(source / "square.rgb", textures / ".hidden.rgb");
    fs::copy_file(source / "square.rgb", textures / "nested" / "inner.rgb");
    std::ofstream(textures / "notes.txt") << "not an image\n";
    std::ofstream(work / "ifl_hack_temp.bmp") << "the user's file";

    original = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(work.string()));
    gui::restart_app();
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->document().emitter().texture_file, "particle_images\\particle8.rgb");
  }

  void TearDown() override {
    wxSetWorkingDirectory(original);
    std::error_code ignored;
    fs::remove_all(work, ignored);
  }

  TweakBitmapDialog* open_dialog() {
    gui::send_menu(gui::main_frame(), id_change_bitmap);
    return gui::newest_window_of_type<TweakBitmapDialog>();
  }

  static wxChoice* choice_of(TweakBitmapDialog* dialog) {
    return dynamic_cast<wxChoice*>(dialog->FindWindow(151));
  }

  static std::vector<std::string> entries(wxChoice* choice) {
    std::vector<std::string> names;
    for (const wxString& name : choice->GetStrings()) names.push_back(name.ToStdString());
    return names;
  }

  // Sends the choice of `name` as the user's pick.
  static void choose(wxChoice* choice, const std::string& name) {
    const int index = choice->FindString(name, true);
    if (index == wxNOT_FOUND) throw std::runtime_error(name + " is not listed");
    gui::send_choice(choice, index);
  }

  static wxSize image_size_of(const std::string& texture) {
    const pixel_image image = load_image(texture);
    return wxSize(image.width, image.height);
  }

  fs::path work;
  wxString original;
  TestGLCanvas* canvas = nullptr;
};

}  // namespace

TEST_F(TweakBitmapDialogTest, ListsThePlainVisibleFilesAndSelectsAndPreviewsTheCurrentTexture) {
  const std::vector<fs::path> before(fs::directory_iterator(work), {});
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  wxChoice* choice = choice_of(dialog);
  ASSERT_NE(choice, nullptr);

  EXPECT_EQ(dialog->GetTitle(), "Select Bitmap");
  EXPECT_EQ(dialog->GetParent(), gui::main_frame());
  EXPECT_GE(dialog->GetSize().x, 400);
  EXPECT_GE(dialog->GetSize().y, 300);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsModal());
  EXPECT_EQ(dialog->canvas, canvas);
  // The choice above the preview, their left edges in line.
  EXPECT_EQ(choice->GetPosition().x, dialog->preview->GetPosition().x);
  EXPECT_LE(choice->GetRect().GetBottom(), dialog->preview->GetPosition().y);
  EXPECT_GE(choice->GetSize().x, 140);

  // The system's own listing order, unsorted, without the hidden file and
  // the subfolder.
  std::vector<std::string> listed;
  for (const auto& entry : fs::directory_iterator(work / "particle_images")) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name[0] != '.') listed.push_back(name);
  }
  EXPECT_EQ(entries(choice), listed);
  std::vector<std::string> sorted = entries(choice);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"flare.bw", "notes.txt", "particle8.rgb",
                                              "square.rgb"}));

  EXPECT_EQ(choice->GetStringSelection(), "particle8.rgb");
  ASSERT_TRUE(dialog->preview->GetBitmap().IsOk());
  EXPECT_EQ(dialog->preview->GetBitmap().GetSize(),
            fitted_preview_size(image_size_of("particle_images\\particle8.rgb")));
  EXPECT_TRUE(gui::shown_messages().empty());

  // The preview wrote nothing into the working folder.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(work), {}), before);
  EXPECT_EQ(file_text(work / "ifl_hack_temp.bmp"), "the user's file");
}

TEST_F(TweakBitmapDialogTest, AChoiceSwitchesTheTextureOfNewParticlesOnlyAndThePreview) {
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  const standard_emitter& emitter = canvas->document().emitter();
  ASSERT_TRUE(gui::pump_until([&] { return !emitter.particles.empty(); }));
  const std::uint32_t old_texture = emitter.texture_id;
  const std::size_t alive = emitter.particles.size();

  choose(choice_of(dialog), "square.rgb");
  EXPECT_EQ(emitter.texture_file, "particle_images\\square.rgb");
  EXPECT_NE(emitter.texture_id, old_texture);
  EXPECT_NE(emitter.texture_id, 0u);
  // A smaller picture than the start-up texture: the preview enlarges it to
  // fill its room.
  ASSERT_TRUE(dialog->preview->GetBitmap().IsOk());
  EXPECT_EQ(image_size_of("particle_images\\square.rgb"), wxSize(16, 16));
  EXPECT_EQ(dialog->preview->GetBitmap().GetSize(), wxSize(preview_side, preview_side));

  canvas->document().step_once(frame_loop_now());
  EXPECT_EQ(emitter.particles.back().sprite.texture_id, emitter.texture_id);
  ASSERT_GE(alive, 1u);
  EXPECT_EQ(emitter.particles.front().sprite.texture_id, old_texture);
  EXPECT_TRUE(gui::shown_messages().empty());
  EXPECT_EQ(file_text(work / "ifl_hack_temp.bmp"), "the user's file");
}

TEST_F(TweakBitmapDialogTest, ChoosingTheSameFileTwiceLoadsItOnceEvenFromAnotherDialog) {
  TweakBitmapDialog* first = open_dialog();
  TweakBitmapDialog* second = open_dialog();
  ASSERT_TRUE(first && second);
  ASSERT_NE(first, second);
  texture_cache& cache = texture_cache::instance();
  const std::size_t loaded = cache.size();

  choose(choice_of(first), "square.rgb");
  const std::uint32_t square = canvas->document().emitter().texture_id;
  EXPECT_EQ(cache.size(), loaded + 1);
  choose(choice_of(first), "square.rgb");
  choose(choice_of(second), "square.rgb");
  EXPECT_EQ(cache.size(), loaded + 1);
  EXPECT_EQ(canvas->document().emitter().texture_id, square);

  // Back to the start-up texture: already loaded, nothing read.
  choose(choice_of(second), "particle8.rgb");
  EXPECT_EQ(cache.size(), loaded + 1);
  EXPECT_EQ(canvas->document().emitter().texture_file, "particle_images\\particle8.rgb");
}

TEST_F(TweakBitmapDialogTest, AFileThatIsNoImageKeepsThePreviousTextureDrawingAndTellsTheUser) {
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  const standard_emitter& emitter = canvas->document().emitter();
  choose(choice_of(dialog), "square.rgb");
  const std::uint32_t square = emitter.texture_id;
  const std::size_t loaded = texture_cache::instance().size();

  choose(choice_of(dialog), "notes.txt");
  EXPECT_EQ(emitter.texture_id, square);
  // The name stays with the texture in use, so an export writes a sound one.
  EXPECT_EQ(emitter.texture_file, "particle_images\\square.rgb");
  EXPECT_EQ(texture_cache::instance().size(), loaded);
  // The dialog shows the texture in use, not the one that failed.
  EXPECT_EQ(choice_of(dialog)->GetStringSelection(), "square.rgb");
  ASSERT_TRUE(dialog->preview->GetBitmap().IsOk());
  // The 16 x 16 square, enlarged to fill the preview.
  EXPECT_EQ(dialog->preview->GetBitmap().GetSize(), wxSize(preview_side, preview_side));
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(any_message_names("notes.txt"));
  EXPECT_TRUE(any_message_names("square.rgb"));

  // New particles still come with the square texture and are drawn.
  gui::set_up_live_emitter([](standard_emitter& e) { e.particles.clear(); });
  canvas->document().step_once(frame_loop_now());
  ASSERT_FALSE(emitter.particles.empty());
  EXPECT_EQ(emitter.particles.back().sprite.texture_id, square);
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  ASSERT_GT(frame.width, 0);
  EXPECT_TRUE(std::any_of(frame.pixels.begin(), frame.pixels.end(),
                          [](std::uint8_t sample) { return sample > 0; }));

  // A later good choice works and fills the preview again.
  choose(choice_of(dialog), "flare.bw");
  EXPECT_EQ(emitter.texture_file, "particle_images\\flare.bw");
  EXPECT_TRUE(dialog->preview->GetBitmap().IsOk());
}

// The preview shows the picture the view draws with: when the texture's file
// changes on disk, and at once on Reload Textures (F5), which the status bar
// confirms.
TEST_F(TweakBitmapDialogTest, ThePreviewFollowsTheTextureFileOnDiskAndOnReload) {
  struct reload_case {
    const char* name;
    const char* new_picture;
    bool by_reload;
  };
  const reload_case cases[] = {{"changed on disk", "flare.bw", false},
                               {"Reload Textures", "square.rgb", true}};
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  const fs::path texture = work / "particle_images" / "particle8.rgb";
  for (const reload_case& c : cases) {
    SCOPED_TRACE(c.name);
    const wxImage before = dialog->preview->GetBitmap().ConvertToImage();
    fs::copy_file(work / "particle_images" / c.new_picture, texture,
                  fs::copy_options::overwrite_existing);
    // What a dialog opened now previews: the new picture.
    TweakBitmapDialog* fresh = open_dialog();
    ASSERT_NE(fresh, nullptr);
    const wxImage wanted = fresh->preview->GetBitmap().ConvertToImage();
    fresh->Destroy();
    ASSERT_NE(std::string(reinterpret_cast<const char*>(before.GetData()),
                          before.GetWidth() * before.GetHeight() * 3),
              std::string(reinterpret_cast<const char*>(wanted.GetData()),
                          wanted.GetWidth() * wanted.GetHeight() * 3));
    const auto shows_wanted = [&] {
      const wxImage shown = dialog->preview->GetBitmap().ConvertToImage();
      return shown.GetSize() == wanted.GetSize() &&
             std::equal(shown.GetData(), shown.GetData() + shown.GetWidth() * shown.GetHeight() * 3,
                        wanted.GetData());
    };
    if (c.by_reload) {
      gui::send_menu(gui::main_frame(), id_reload_textures);
      EXPECT_TRUE(shows_wanted());
      EXPECT_EQ(gui::main_frame()->GetStatusBar()->GetStatusText(0), "Textures reloaded");
    } else {
      EXPECT_TRUE(gui::pump_until(shows_wanted));
    }
  }
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(TweakBitmapDialogTest, ACurrentTextureOutsideTheFolderLeavesNothingSelected) {
  // A texture read from an emitter file may lie elsewhere.
  fs::create_directory(work / "other");
  fs::copy_file(work / "particle_images" / "square.rgb", work / "other" / "square.rgb");
  gui::set_up_live_emitter([](standard_emitter& e) { e.texture_file = "other\\square.rgb"; });

  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(choice_of(dialog)->GetSelection(), wxNOT_FOUND);
  ASSERT_TRUE(dialog->preview->GetBitmap().IsOk());
  EXPECT_EQ(dialog->preview->GetBitmap().GetSize(),
            fitted_preview_size(image_size_of("other\\square.rgb")));
}

TEST_F(TweakBitmapDialogTest, AMissingFolderGivesAnEmptyListAndAMissingCurrentTextureNoPreview) {
  fs::remove_all(work / "particle_images");
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(choice_of(dialog)->GetCount(), 0u);
  EXPECT_FALSE(dialog->preview->GetBitmap().IsOk());
  EXPECT_TRUE(any_message_names("particle8.rgb"));
  // The running emitter keeps its texture, which lives in OpenGL.
  EXPECT_NE(canvas->document().emitter().texture_id, 0u);
}

// After an import that named a missing texture the emitter's name is one no
// file answers to; every chooser opened shows no preview, but the user hears
// of each name once.
TEST_F(TweakBitmapDialogTest, AnUnreadableCurrentTextureIsReportedOncePerName) {
  const std::string unique = work.filename().string();
  const std::string first = "particle_images\\gone-" + unique + ".rgb";
  const std::string second = "particle_images\\lost-" + unique + ".rgb";
  const auto messages_naming = [](const std::string& name) {
    return std::count_if(gui::shown_messages().begin(), gui::shown_messages().end(),
                         [&](const wxString& message) { return message.Contains(name); });
  };
  gui::set_up_live_emitter([&](standard_emitter& e) { e.texture_file = first; });
  for (int opened = 0; opened < 3; ++opened) {
    TweakBitmapDialog* dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->preview->GetBitmap().IsOk());
    EXPECT_EQ(choice_of(dialog)->GetSelection(), wxNOT_FOUND);
  }
  EXPECT_EQ(messages_naming(first), 1);

  gui::set_up_live_emitter([&](standard_emitter& e) { e.texture_file = second; });
  open_dialog();
  open_dialog();
  EXPECT_EQ(messages_naming(second), 1);
  EXPECT_EQ(gui::shown_messages().size(), 2u);
}

TEST_F(TweakBitmapDialogTest, APreviewShowsTheShapeInAlphaOverACheckerboardScaledToFit) {
  // White everywhere, the shape only in alpha: transparent on the left half,
  // opaque on the right, half covered along the bottom row.
  const int side = 32;
  wxImage shape(side, side);
  shape.SetRGB(wxRect(0, 0, side, side), 255, 255, 255);
  shape.InitAlpha();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      shape.SetAlpha(x, y, x < side / 2 ? 0 : (y == side - 1 ? 128 : 255));
    }
  }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  ASSERT_TRUE(shape.SaveFile((work / "particle_images" / "shape.png").string(), wxBITMAP_TYPE_PNG));
  TweakBitmapDialog* dialog = open_dialog();
  ASSERT_NE(dialog, nullptr);
  choose(choice_of(dialog), "shape.png");
  ASSERT_TRUE(dialog->preview->GetBitmap().IsOk());
  const wxImage shown = dialog->preview->GetBitmap().ConvertToImage();
  ASSERT_EQ(shown.GetSize(), wxSize(preview_side, preview_side));  // six times enlarged

  struct probe {
    int x, y;  // from the top left of the preview
    int expected;  // grey level
  };
  const probe probes[] = {
      {4, 4, checker_light},  {12, 4, checker_dark},  {4, 12, checker_dark},
      {12, 12, checker_light}, {80, 100, checker_light}, {88, 100, checker_dark},
      {100, 4, 255},          {190, 100, 255},
      // Bottom image row (six preview rows), alpha 128 over both shades.
      {100, 190, over_shade(255, 128, checker_dark)},
      {108, 190, over_shade(255, 128, checker_light)},
  };
  for (const probe& p : probes) {
    SCOPED_TRACE("(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    EXPECT_EQ(shown.GetRed(p.x, p.y), p.expected);
    EXPECT_EQ(shown.GetGreen(p.x, p.y), p.expected);
    EXPECT_EQ(shown.GetBlue(p.x, p.y), p.expected);
  }
}

}  // namespace brismere
