/*
 * Opens emitter files from the command line, by a drop on the view, from the recent-files menu and
 * by a direct call, and follows the textures they name to the drawn pixels. The fixture writes an
 * emitter and its solid-colour texture into a scratch folder. Since the particles stay at the
 * centre of the view, one pixel read back there tells which texture is in use. Messages are
 * counted as well as searched, so a failure told twice is caught too. A test that restarts the
 * application and goes on using the canvas must fetch it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/config.h>
#include <wx/dnd.h>
#include <wx/menu.h>

#include "app/my_app.h"
#include "app/my_frame.h"
#include "images/image_file.h"
#include "view/test_gl_canvas.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

struct rgb {
  int r, g, b;
};

void write_solid_texture(const std::string& path, rgb colour) {
  pixel_image image(8, 8, 3);
  // Three samples to a pixel, so `i` runs 0, 3, 6 and so on. One colour throughout means that
  // filtering within the texture cannot change what is drawn.
  for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
    image.pixels[i] = std::uint8_t(colour.r);
    image.pixels[i + 1] = std::uint8_t(colour.g);
    image.pixels[i + 2] = std::uint8_t(colour.b);
  }
  save_image(path, image);
}

// An emitter whose particles stay at the centre, opaque white times their
// texture, so the centre of the view shows the texture's colour.
std::string still_emitter_file(const std::string& texture, int lifespan = 200) {
  // The lifespan tells the imported file from others: 200 by default here, 300 for a second file,
  // against the 120 of the emitter the application starts with.
  return block("dir: 0\ng: 0\nemit_rate: 1\nspeed: 0\nlifespan: " + std::to_string(lifespan) +
               "\ntexture_file: \"" + texture +
               "\"\ncolor_fun:\n\n<color_map>\n0 :: ( 255 , 255 , 255 , 255 )\n<\\color_map>");
}

// The drawn colour at the centre of the view is `colour`, give or take the
// filtering at the edges of overlapping particles.
bool centre_shows(TestGLCanvas* canvas, rgb colour) {
  const gui::rgb_frame frame = gui::render_and_read_back(canvas);
  // An empty read-back counts as "not yet", so a caller in pump_until simply tries again.
  if (frame.width == 0) return false;
  const std::uint8_t* p = frame.at(frame.width / 2, frame.height / 2);
  // A sample may be off by 7 at most: for red, 248 passes and 247 does not.
  return std::abs(p[0] - colour.r) < 8 && std::abs(p[1] - colour.g) < 8 &&
         std::abs(p[2] - colour.b) < 8;
}

constexpr rgb red{255, 0, 0};
constexpr rgb green{0, 255, 0};
constexpr rgb blue{0, 0, 255};

// The texture lives only beside the emitter file: the working folder (the
// project folder) has no such name.
const char probe_texture[] = "particle_images\\open_files_probe.rgb";

// Gives each test a shown canvas and a scratch folder of its own. The canvas is borrowed from the
// window and must be assigned again after restart_app.
class OpenFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // If the working folder had this file too, finding the texture would prove nothing about
    // looking beside the emitter file.
    ASSERT_FALSE(fs::exists("particle_images/open_files_probe.rgb"));
    fs::create_directory(folder.file("particle_images"));
  }

  // The same file that `probe_texture` names with a backslash. The emitter file keeps the
  // backslash, so importing it has to turn that name into this path.
  std::string probe_file() const { return folder.file("particle_images/open_files_probe.rgb"); }

  // An emitter file in the scratch folder with a texture of `colour` beside it.
  std::string probe_emitter(rgb colour, const std::string& name = "probe.spe") {
    // Each call writes the same texture file, so a second emitter made in one test also changes
    // the colour of the first.
    write_solid_texture(probe_file(), colour);
    const std::string path = folder.file(name);
    put_file(path, still_emitter_file(probe_texture));
    return path;
  }

  TestGLCanvas* canvas = nullptr;
  scratch_folder folder;
};

// Labels in menu order, the latest file first. The list is empty when the item or its submenu is
// not there, so callers check the size before they index.
std::vector<wxString> recent_labels() {
  wxMenuItem* item = gui::main_frame()->GetMenuBar()->FindItem(id_open_recent);
  std::vector<wxString> labels;
  if (!item || !item->GetSubMenu()) return labels;
  for (wxMenuItem* entry : item->GetSubMenu()->GetMenuItems())
    labels.push_back(entry->GetItemLabelText());
  return labels;
}

bool any_message_has(const wxString& part) {
  for (const wxString& message : gui::shown_messages())
    if (message.Contains(part)) return true;
  return false;
}

}  // namespace

TEST_F(OpenFilesTest, AFileOnTheCommandLineStartsImported) {
  const std::string path = probe_emitter(red);
  // Set on the application object, where the restarted run finds it, in place of a real
  // command-line argument.
  dynamic_cast<MyApp&>(*wxTheApp).emitter_file = path;
  gui::restart_app();
  canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->document().emitter().lifespan, 200);
  EXPECT_EQ(canvas->document().emitter().texture_file, probe_texture);
  EXPECT_TRUE(gui::shown_messages().empty());
  EXPECT_TRUE(gui::pump_until([this] { return centre_shows(canvas, red); }));
}

TEST_F(OpenFilesTest, AMissingFileOnTheCommandLineStartsTheDefaultEmitterAndSaysWhy) {
  dynamic_cast<MyApp&>(*wxTheApp).emitter_file = folder.file("no_such.spe");
  gui::restart_app();
  canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->document().emitter().lifespan, 120);
  EXPECT_EQ(canvas->document().emitter().texture_file, "particle_images\\particle8.rgb");
  // With exactly one message shown, the two parts looked for below must both stand in it: the
  // file's name and the reason.
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(any_message_has("no_such.spe"));
  EXPECT_TRUE(any_message_has("No such file or directory"));
  EXPECT_TRUE(gui::pump_until([this] { return !canvas->document().emitter().particles.empty(); }));
}

TEST_F(OpenFilesTest, ADroppedEmitterFileIsImported) {
  auto* target = dynamic_cast<wxFileDropTarget*>(canvas->GetDropTarget());
  ASSERT_NE(target, nullptr);
  // The capital extension and the picture listed first make the target skip what is no emitter
  // file and match the ending without regard to case.
  const std::string path = probe_emitter(green, "dropped.SPE");
  wxArrayString files;
  files.Add(folder.file("picture.png"));
  files.Add(path);
  EXPECT_TRUE(target->OnDropFiles(10, 10, files));
  EXPECT_EQ(canvas->document().emitter().lifespan, 200);
  EXPECT_TRUE(gui::shown_messages().empty());
  EXPECT_TRUE(gui::pump_until([this] { return centre_shows(canvas, green); }));
  ASSERT_FALSE(recent_labels().empty());
  EXPECT_TRUE(recent_labels()[0].Contains("dropped.SPE"));
}

TEST_F(OpenFilesTest, ADropWithoutAnEmitterFileChangesNothingAndSaysSo) {
  auto* target = dynamic_cast<wxFileDropTarget*>(canvas->GetDropTarget());
  ASSERT_NE(target, nullptr);
  // 77 is neither the starting emitter's 120 nor the probe's 200, so an import by mistake would
  // show in the lifespan.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.lifespan = 77; });
  wxArrayString files;
  files.Add(folder.file("picture.png"));
  EXPECT_FALSE(target->OnDropFiles(10, 10, files));
  EXPECT_EQ(canvas->document().emitter().lifespan, 77);
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(any_message_has("picture.png"));
}

TEST_F(OpenFilesTest, RecentFilesLastAcrossARestartAndAVanishedOneIsDroppedWhenChosen) {
  const std::string first = probe_emitter(red, "first.spe");
  const std::string second = folder.file("second.spe");
  put_file(second, still_emitter_file(probe_texture, 300));
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(first));
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(second));
  ASSERT_EQ(recent_labels().size(), 2u);

  // A new run reads the list from the settings file, not from memory.
  delete wxConfigBase::Set(nullptr);
  gui::restart_app();
  canvas = gui::shown_canvas();
  std::vector<wxString> labels = recent_labels();
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_TRUE(labels[0].Contains("second.spe")) << labels[0];
  EXPECT_TRUE(labels[1].Contains("first.spe")) << labels[1];

  fs::remove(second);
  // The list reads second.spe, first.spe, so the first id means the file just removed. Once that
  // entry is dropped, first.spe moves up and the same id chooses it below.
  gui::send_menu(gui::main_frame(), id_first_recent_file);
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(any_message_has("second.spe"));
  labels = recent_labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_TRUE(labels[0].Contains("first.spe"));
  EXPECT_EQ(canvas->document().emitter().lifespan, 120) << "nothing was imported";

  gui::send_menu(gui::main_frame(), id_first_recent_file);
  EXPECT_EQ(canvas->document().emitter().lifespan, 200);

  // Set(nullptr) hands over the current settings object, and deleting it writes what is still
  // pending. The shortened list must therefore have reached the file to be seen after the restart.
  delete wxConfigBase::Set(nullptr);
  gui::restart_app();
  labels = recent_labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_TRUE(labels[0].Contains("first.spe"));
}

TEST_F(OpenFilesTest, OnlyTheLastTenFilesAreKept) {
  for (int i = 0; i < 12; ++i) {
    const std::string path = folder.file("file" + std::to_string(i) + ".spe");
    put_file(path, default_emitter_file);
    ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(path));
  }
  const std::vector<wxString> labels = recent_labels();
  ASSERT_EQ(labels.size(), 10u);
  EXPECT_TRUE(labels[0].Contains("file11.spe"));
  // Files 0 to 11 were opened and the latest comes first, so ten entries run from file11 down to
  // file2; file0 and file1 have fallen out.
  EXPECT_TRUE(labels[9].Contains("file2.spe"));
}

TEST_F(OpenFilesTest, ATextureOnlyBesideTheEmitterFileIsFoundAndKeepsItsName) {
  const std::string path = probe_emitter(blue);
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(path));
  EXPECT_TRUE(gui::shown_messages().empty());
  EXPECT_EQ(canvas->document().emitter().texture_file, probe_texture);
  EXPECT_TRUE(gui::pump_until([this] { return centre_shows(canvas, blue); }));
}

TEST_F(OpenFilesTest, ARewrittenTextureFileChangesTheDrawnPixels) {
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(probe_emitter(red)));
  ASSERT_TRUE(gui::pump_until([this] { return centre_shows(canvas, red); }));

  // No command follows: the running application has to notice the changed file by itself.
  write_solid_texture(probe_file(), green);
  EXPECT_TRUE(gui::pump_until([this] { return centre_shows(canvas, green); }));
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(OpenFilesTest, AnUnreadableTextureFileKeepsTheLastGoodImageAndSaysSoOnce) {
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(probe_emitter(red)));
  ASSERT_TRUE(gui::pump_until([this] { return centre_shows(canvas, red); }));

  put_file(probe_file(), "not an image");
  ASSERT_TRUE(gui::pump_until([] { return !gui::shown_messages().empty(); }));
  EXPECT_TRUE(any_message_has("open_files_probe.rgb"));
  // A full second more, in which repeated attempts at the same bad file would add messages.
  gui::pump(gui::milliseconds(1000));
  EXPECT_EQ(gui::shown_messages().size(), 1u);
  // Asked once, without waiting, because the red image must still be there and not come back
  // later.
  EXPECT_TRUE(centre_shows(canvas, red));

  // Asked for explicitly, every texture is read again and the failure told again.
  gui::send_menu(gui::main_frame(), id_reload_textures);
  // Checked straight after the command, so the textures are read again before the menu handler
  // returns.
  EXPECT_EQ(gui::shown_messages().size(), 2u);

  write_solid_texture(probe_file(), blue);
  EXPECT_TRUE(gui::pump_until([this] { return centre_shows(canvas, blue); }));
  // Reading a good image after a bad one is no event to report: the count stays at 2.
  EXPECT_EQ(gui::shown_messages().size(), 2u);
}

TEST_F(OpenFilesTest, ReloadTexturesReadsEveryTextureAgainAtOnce) {
  ASSERT_TRUE(gui::main_frame()->ImportEmitterFile(probe_emitter(red)));
  ASSERT_TRUE(gui::pump_until([this] { return centre_shows(canvas, red); }));
  write_solid_texture(probe_file(), green);
  gui::send_menu(gui::main_frame(), id_reload_textures);
  // No pump_until here, unlike the test of the rewritten file: the very next frame drawn must
  // already be green.
  EXPECT_TRUE(centre_shows(canvas, green));
}

}  // namespace brismere
