/*
 * Runs the program's particle-info import from its menu and compares the live emitter, the open
 * editors and the messages with what the chosen file should give. Tests often move the emitter far
 * from its defaults first, so that a value kept, reset or read from the file can be told apart.
 * The emitter belongs to the canvas's document and an import fills it in place, which is why the
 * fixture's pointer is compared with the document's afterwards. Files that cannot be read or hold
 * no emitter block must leave that state alone, while a bad entry or a missing texture costs only
 * that entry. Later tests cover where textures are looked up and which folder the dialogs open in.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "app/my_frame.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/tweak_params_dialog.h"
#include "engine/default_emitter.h"
#include "textures/texture_cache.h"
#include "view/test_gl_canvas.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/emitter_values.h"
#include "tests/commands/emitter_file_dialog_check.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/gui/real_file_chooser.h"
#include "tests/gui/working_folder.h"
#include "tests/images/test_images.h"
#include "tests/textures/texture_places.h"

namespace brismere {

namespace fs = std::filesystem;

namespace {

// Six significant digits leave a relative error of at most half a unit in the
// sixth digit; float rounding on reading adds far less.
constexpr float six_digits = 5.1e-6f;

// Named with a backslash, as emitter files do; the lookup still finds it as
// particle_images/ring.rgb.
const char other_texture[] = "particle_images\\ring.rgb";

// Values far from the defaults, so that an import that keeps or resets them shows.
void change_everything(standard_emitter& emitter) {
  // Has more digits than an export keeps: it comes back as 1.23457, a relative error of about
  // 1.8e-6, which is within six_digits.
  emitter.dir = 1.2345678f;
  // General formatting with six digits writes a value this small with an exponent, as 5e-05, so a
  // round trip also tests reading that form.
  emitter.g = 0.00005f;
  emitter.emit_rate = 5;
  emitter.speed = 2.75f;
  emitter.lifespan = 40;
  emitter.position = {3, 4, 0};
  emitter.texture_file = other_texture;
  // Three points, with fractions in two of the channels: 50.5 and 120.125 fit in six significant
  // digits, so the text form loses nothing of them.
  emitter.color_fun = color_map(std::vector<color_point>{
      {0, {10, 20, 30, 40}}, {0.25f, {50.5f, 60, 70, 80}}, {1, {90, 100, 110, 120.125f}}});
}

class ImportCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    // The pointer stays good for as long as this canvas and its document do; a test that restarts
    // the program must fetch both again.
    emitter = &canvas->document().emitter();
  }

  // Chooses the path with OK; the result tells how the dialog was set up before that answer.
  file_dialog_seen import_from(const std::string& path) {
    return run_file_command(id_import_particle_info, path);
  }

  // Edited as a user would: other values, and particles alive.
  void edit_live_emitter() {
    gui::set_up_live_emitter(change_everything);
    // Emission happens only as events are pumped. Without living particles a test could not tell
    // whether an import cleared them or left them alone.
    ASSERT_TRUE(gui::pump_until([this] { return !emitter->particles.empty(); }));
  }

  TestGLCanvas* canvas = nullptr;
  // Const because tests only read through it; changes go through gui::set_up_live_emitter or the
  // editors.
  const standard_emitter* emitter = nullptr;
  scratch_folder folder;
};

// A copy of the values an import could disturb, taken just before it. Particles and colour points
// are held as counts only, so a test that cares about their contents must compare those itself.
// Pumping events between the copy and the comparison could let the view step the emitter and
// change the count.
struct live_state {
  explicit live_state(const standard_emitter& e)
      : particles(e.particles.size()), lifespan(e.lifespan), g(e.g),
        texture_file(e.texture_file), texture_id(e.texture_id),
        points(e.color_fun.points().size()) {}
  // Floats are compared exactly, since an untouched value has no rounding to allow for.
  bool operator==(const live_state& o) const {
    return particles == o.particles && lifespan == o.lifespan && g == o.g &&
           texture_file == o.texture_file && texture_id == o.texture_id && points == o.points;
  }
  std::size_t particles;
  int lifespan;
  float g;
  std::string texture_file;
  std::uint32_t texture_id;
  std::size_t points;
};

}  // namespace

TEST_F(ImportCommandTest, AsksWithTheImportDialog) {
  put_file(folder.file("a.spe"), default_emitter_file);
  const file_dialog_seen seen = import_from(folder.file("a.spe"));
  // The file name is empty although a.spe was chosen, because the dialog's settings are recorded
  // before the answer. The style must be wxFD_OPEN without the save or overwrite flags.
  expect_emitter_file_dialog(seen, "Import Standard Paticle Emitter Info", "", wxFD_OPEN);
}

TEST_F(ImportCommandTest, ImportResetsParticlesAndLifespanAndKeepsTheEmitterObject) {
  // Read before the edit, while the emitter still draws with the texture it started with.
  const std::uint32_t default_texture = emitter->texture_id;
  edit_live_emitter();
  put_file(folder.file("default.spe"), default_emitter_file);
  import_from(folder.file("default.spe"));

  // The same address means that the import filled the existing emitter and did not put another in
  // its place.
  EXPECT_EQ(&canvas->document().emitter(), emitter);
  // The file holds dir as 3.14159.
  expect_values(*emitter, emitter_values{}, six_digits);
  // The texture cache keeps one texture per file, so naming the default picture again gives back
  // the same id.
  EXPECT_EQ(emitter->texture_id, default_texture);
  EXPECT_TRUE(gui::shown_messages().empty());
  // The running view emits afresh from the imported emitter.
  EXPECT_TRUE(gui::pump_until([this] { return !emitter->particles.empty(); }));
}

TEST_F(ImportCommandTest, ImportingAnExportedFileRestoresItsValuesAndTexture) {
  gui::set_up_live_emitter(change_everything);
  // Copied before the emitter is reset below, after which the live object reads as the defaults.
  const emitter_values exported{emitter->dir, emitter->g, emitter->emit_rate, emitter->speed,
                                emitter->texture_file, emitter->color_fun.points(),
                                emitter->lifespan, emitter->position.x, emitter->position.y};
  const std::string path = folder.file("round.spe");
  run_file_command(id_export_particle_info, path);
  // Back to the defaults, so that the exported values can come only from the file.
  gui::set_up_live_emitter(
      [](standard_emitter& e) { apply_settings(make_default_emitter(), e); });

  import_from(path);
  EXPECT_EQ(&canvas->document().emitter(), emitter);
  expect_values(*emitter, exported, six_digits);
  // The id must follow the name: looking the same name up in the cache has to give the texture the
  // emitter draws with.
  EXPECT_EQ(emitter->texture_id, texture_cache::instance().lookup(other_texture));
  EXPECT_TRUE(gui::shown_messages().empty());
}

// A block that is damaged loads as the reader makes it: here the defaults,
// and nobody is bothered.
TEST_F(ImportCommandTest, ABlockWithoutItsClosingTagGivesTheDefaultEmitter) {
  gui::set_up_live_emitter(change_everything);
  // The opening tag is enough for the text to count as an emitter file, so it is not refused.
  // Still, dir and g are expected at their defaults, not as 1 and 2.
  put_file(folder.file("damaged.spe"), "<standard_emitter>\ndir: 1\ng: 2\n</standard_emitter>\n");
  import_from(folder.file("damaged.spe"));
  // No tolerance is passed, as the defaults never went through text here.
  expect_values(*emitter, emitter_values{});
  EXPECT_TRUE(gui::shown_messages().empty());
}

// A number its setting cannot take keeps the default, and the user is told
// which entries were passed over; the rest of the file is read.
TEST_F(ImportCommandTest, EntriesTheirSettingsCannotTakeKeepTheDefaultsAndAreNamed) {
  gui::set_up_live_emitter(change_everything);
  // Beyond the largest float.
  const std::string huge = "4" + std::string(40, '0');
  // 99999999999 is beyond a 32-bit int, whose largest value is 2147483647, and huge is 4e40
  // against a largest float of about 3.4e38. The good entries stand between and after the bad
  // ones, so reading has to go on past each failure.
  put_file(folder.file("odd.spe"),
           block("lifespan: 99999999999\nemit_rate: 7\nspeed: " + huge + "\ng: 0.25"));
  import_from(folder.file("odd.spe"));
  // 120 is the default; 40 would mean that the value from before the import had been kept.
  EXPECT_EQ(emitter->lifespan, 120);
  EXPECT_EQ(emitter->speed, 0.5f);
  EXPECT_EQ(emitter->emit_rate, 7);
  EXPECT_EQ(emitter->g, 0.25f);
  // Both rejected entries are named in a single message.
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  const wxString& message = gui::shown_messages().front();
  EXPECT_TRUE(message.Contains("odd.spe")) << message;
  EXPECT_TRUE(message.Contains("lifespan: 99999999999")) << message;
  EXPECT_TRUE(message.Contains("speed: " + huge)) << message;
  // An entry that was accepted must not be listed.
  EXPECT_FALSE(message.Contains("emit_rate")) << message;
}

// A file without an emitter block is no emitter file: it is refused, and the
// user's emitter, its particles and the editors open on it stay as they were.
TEST_F(ImportCommandTest, AFileWithoutAnEmitterBlockIsRefusedAndChangesNothing) {
  struct foreign_case {
    const char* name;
    std::string file;
    std::string text;
  };
  // A real PNG is encoded first, so that the case below can take its bytes; the loop then writes
  // the same bytes back to the same path.
  pixel_image picture = patterned_image(8, 8, 3);
  imagemagick::encode(picture, "", folder.file("picture.png"));
  // The first case holds keys that would be valid inside a block, so only the missing opening tag
  // can be the reason for refusing it.
  const foreign_case cases[] = {
      {"keys without the opening tag", "keys.spe", "dir: 1\ng: 2\nemit_rate: 9\n"},
      {"empty file", "empty.spe", ""},
      {"random bytes", "random.spe", random_bytes(7, 4096)},
      {"a README", "README", "Brismere\n========\n\nAn editor for one particle emitter.\n"},
      {"a PNG", "picture.png", file_text(folder.file("picture.png"))},
  };
  // Done before the editors open, so that they show the changed values and a reset would alter
  // their text.
  edit_live_emitter();
  gui::send_menu(gui::main_frame(), id_change_parameters);
  gui::send_menu(gui::main_frame(), id_change_color_map);
  auto* params = gui::newest_window_of_type<TweakParamsDialog>();
  auto* colours = gui::newest_window_of_type<ColorMapDialog>();
  ASSERT_TRUE(params && colours);
  // Enter applies the force to the emitter's g, as checked after the loop. 0.125 is exact in
  // binary, so it can be compared with ==.
  gui::send_text_enter(params->force_ctrl, "0.125");
  // The text is read back from the control, so the test does not depend on how the editor formats
  // numbers.
  const wxString force_shown = params->force_ctrl->GetValue();
  const wxString lifespan_shown = params->lifespan_ctrl->GetValue();
  const wxArrayString colours_shown = colours->box->GetStrings();

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.file);
    put_file(path, c.text);
    // The particles themselves are copied because live_state holds only their number.
    const std::vector<particle> particles = emitter->particles;
    const live_state before(*emitter);
    const std::size_t messages_before = gui::shown_messages().size();

    import_from(path);
    EXPECT_EQ(&canvas->document().emitter(), emitter);
    EXPECT_TRUE(live_state(*emitter) == before);
    EXPECT_EQ(emitter->particles.size(), particles.size());
    // Given both ends of both ranges, std::equal also requires equal lengths. Positions and ages
    // must match exactly: a list cleared and filled again to the same size would not pass.
    EXPECT_TRUE(std::equal(particles.begin(), particles.end(), emitter->particles.begin(),
                           emitter->particles.end(), [](const particle& a, const particle& b) {
                             return a.position.x == b.position.x && a.position.y == b.position.y && a.age == b.age;
                           }));
    ASSERT_EQ(gui::shown_messages().size(), messages_before + 1);
    const wxString& message = gui::shown_messages().back();
    EXPECT_TRUE(message.Contains(path)) << message;
    EXPECT_TRUE(message.Contains("holds no emitter")) << message;
  }
  // After five refused files the value typed into the editor still stands.
  EXPECT_EQ(emitter->g, 0.125f);
  EXPECT_EQ(params->force_ctrl->GetValue(), force_shown);
  EXPECT_EQ(params->lifespan_ctrl->GetValue(), lifespan_shown);
  EXPECT_EQ(colours->box->GetStrings(), colours_shown);
  EXPECT_EQ(emitter->color_fun.points().size(), 3u);
}

TEST_F(ImportCommandTest, AMissingTextureIsNamedAndTheRestStillLoads) {
  edit_live_emitter();
  // Taken after the edit, since this is the texture that the import has to leave in use.
  const std::uint32_t texture_before = emitter->texture_id;
  const std::string missing = "particle_images\\no_such_texture.rgb";
  put_file(folder.file("missing.spe"),
           block("g: 0.2\nemit_rate: 4\ntexture_file: \"" + missing + "\""));
  import_from(folder.file("missing.spe"));

  // Starts from the defaults: settings the file does not mention are reset, not kept from the
  // edited emitter.
  emitter_values expected;
  expected.g = 0.2f;
  expected.emit_rate = 4;
  // The emitter keeps the name from the file even though its picture cannot be loaded, so name and
  // texture id differ here.
  expected.texture_file = missing;
  expect_values(*emitter, expected);
  // New particles go on with the texture they had, a real one.
  EXPECT_EQ(emitter->texture_id, texture_before);
  // glIsTexture answers for the current context only, so the canvas's context has to be made
  // current first.
  ASSERT_TRUE(canvas->MakeContextCurrent());
  EXPECT_TRUE(glIsTexture(emitter->texture_id));

  ASSERT_EQ(gui::shown_messages().size(), 1u);
  const wxString& message = gui::shown_messages().front();
  EXPECT_TRUE(message.Contains(missing)) << message;
  EXPECT_TRUE(message.Contains(folder.file("missing.spe"))) << message;
}

TEST_F(ImportCommandTest, AnUnreadableFileOrCancelChangesNothing) {
  struct unchanged_case {
    const char* name;
    std::string path;
    int answer;
    bool user_told;
  };
  // For the folder case, parent_path only drops the trailing separator: "/a/b/" becomes "/a/b".
  // The cancelled case uses the same missing file as the first, so the answer alone decides
  // whether the user is told.
  const unchanged_case cases[] = {
      {"file does not exist", folder.file("none.spe"), wxID_OK, true},
      {"a folder", std::filesystem::path(folder.file("")).parent_path().string(), wxID_OK, true},
      {"cancelled", folder.file("none.spe"), wxID_CANCEL, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeated for each case, and before the snapshot, so that there are living particles to lose.
    edit_live_emitter();
    const live_state before(*emitter);
    const std::size_t messages_before = gui::shown_messages().size();

    run_file_command(id_import_particle_info, c.path, c.answer);
    EXPECT_EQ(&canvas->document().emitter(), emitter);
    EXPECT_TRUE(live_state(*emitter) == before);
    if (c.user_told) {
      ASSERT_EQ(gui::shown_messages().size(), messages_before + 1);
      const wxString& message = gui::shown_messages().back();
      EXPECT_TRUE(message.Contains(c.path)) << message;
    } else {
      // Cancelling is the user's own choice and brings no message.
      EXPECT_EQ(gui::shown_messages().size(), messages_before);
    }
  }
}

// The default texture is missing: the program said so at start. A file that
// names a texture of its own is imported without a word about the default.
TEST_F(ImportCommandTest, OnlyTexturesTheFileNamesAreWarnedAbout) {
  scratch_folder work;
  std::filesystem::create_directory(work.file("particle_images"));
  // Only ring.rgb is copied, which leaves the default texture missing. The source path is
  // relative, so the copy has to come before the working folder changes.
  std::filesystem::copy_file("particle_images/ring.rgb", work.file("particle_images/ring.rgb"));
  scoped_working_folder in_work(work.file(""));
  // The default texture is looked up at start, so the program must start again inside the new
  // working folder. The canvas and emitter pointers from SetUp belong to the earlier run and are
  // fetched anew below.
  gui::restart_app();
  canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  emitter = &canvas->document().emitter();
  // An id of 0 stands for no texture, which confirms that the default was not found.
  ASSERT_EQ(emitter->texture_id, 0u);
  // Later counts are measured from here, so the warnings given at start are not taken for the
  // import's.
  const std::size_t told_at_start = gui::shown_messages().size();
  ASSERT_GE(told_at_start, 1u);

  put_file(folder.file("ring.spe"), block("g: 0.2\ntexture_file: \"" + std::string(other_texture) + "\""));
  import_from(folder.file("ring.spe"));
  EXPECT_EQ(emitter->texture_file, other_texture);
  EXPECT_NE(emitter->texture_id, 0u);
  EXPECT_EQ(gui::shown_messages().size(), told_at_start);

  // A texture the file names and lacks is the one warning.
  put_file(folder.file("gone.spe"), block("texture_file: \"particle_images\\gone.rgb\""));
  import_from(folder.file("gone.spe"));
  ASSERT_EQ(gui::shown_messages().size(), told_at_start + 1);
  const wxString& message = gui::shown_messages().back();
  EXPECT_TRUE(message.Contains("gone.rgb")) << message;
  // The missing default, particle8.rgb, was reported at start and must not be mentioned again.
  EXPECT_FALSE(message.Contains("particle8.rgb")) << message;
}

// The texture lookup of an import is the one of `brismere --render`
// (texture_places.h): the texture the emitter draws with shows which
// picture was read.
TEST_F(ImportCommandTest, TexturesComeFromTheWorkingFolderThenBesideTheFileThenTheInstalledOnes) {
  const installed_data_for_test installed;
  scratch_folder working;
  scoped_working_folder in_working(working.file(""));
  for (const texture_place_case& c : texture_place_cases) {
    SCOPED_TRACE(c.name);
    // A name of its own for each case: the cache keeps a texture per file.
    const std::string file = "lookup-" + std::to_string(&c - texture_place_cases) + ".rgb";
    // Each place holds a picture in a colour of its own: channel 0, red, in the working folder, 1,
    // green, beside the file, and 2, blue, among the installed ones. The installed picture is
    // there in every case, as the last resort.
    place_one_colour_picture(installed.path() / "particle_images", file, 2);
    if (c.in_working_folder) place_one_colour_picture(working.file("particle_images"), file, 0);
    if (c.beside_effect) place_one_colour_picture(folder.file("particle_images"), file, 1);
    // The same fx.spe is written over for each case; only the texture name in it changes.
    put_file(folder.file("fx.spe"), block("texture_file: \"particle_images\\" + file + "\""));
    import_from(folder.file("fx.spe"));
    EXPECT_TRUE(gui::shown_messages().empty());

    ASSERT_TRUE(canvas->MakeContextCurrent());
    ASSERT_TRUE(glIsTexture(emitter->texture_id));
    GLint width = 0;
    glBindTexture(GL_TEXTURE_2D, emitter->texture_id);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    // Checked before the pixels are fetched, because glGetTexImage writes the whole image without
    // knowing the buffer's size.
    ASSERT_EQ(width, 4);
    // Four by four pixels of three bytes, 48 in all.
    std::vector<std::uint8_t> rgb(4 * 4 * 3);
    // Asks for rows without padding, so that the image matches the tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // The picture has one colour, so its first pixel is enough: the expected channel reads 255 and
    // the other two 0.
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_EQ(rgb[channel], channel == c.channel ? 255 : 0) << "channel " << channel;
  }
}

// The emitter file dialogs open where the last emitter file was saved or
// opened; the screenshot dialog keeps its own folder.
TEST_F(ImportCommandTest, EmitterFileDialogsOpenInTheFolderOfTheLastEmitterFile) {
  scratch_folder other;
  put_file(other.file("a.spe"), default_emitter_file);

  // The export sets the remembered folder, and the import that follows must open there: both
  // commands share it.
  run_file_command(id_export_particle_info, folder.file("saved.spe"));
  file_dialog_seen seen = import_from(other.file("a.spe"));
  // DirName reads both strings as folders, so a trailing separator makes no difference.
  EXPECT_EQ(wxFileName::DirName(seen.directory), wxFileName::DirName(folder.file("")));
  // Opens in the folder of the imported file. It is cancelled with a path in the first folder, so
  // the last check can show that this path was not remembered.
  seen = run_file_command(id_export_particle_info, folder.file("x.spe"), wxID_CANCEL);
  EXPECT_EQ(wxFileName::DirName(seen.directory), wxFileName::DirName(other.file("")));
  seen = run_file_command(id_print_screen, folder.file("x.bmp"), wxID_CANCEL);
  EXPECT_EQ(seen.directory, "");
  // A cancelled dialog moves nothing.
  seen = import_from(other.file("a.spe"));
  EXPECT_EQ(wxFileName::DirName(seen.directory), wxFileName::DirName(other.file("")));
}

// Through GTK's own chooser: a full path typed while it shows another folder.
TEST_F(ImportCommandTest, TheRealChooserOpensTheFileTheUserTyped) {
  scratch_folder work;
  scoped_working_folder in_work(work.file(""));
  // Both folders hold a typed.spe with a different g, so the value tells which file was read: 0.5
  // from the working folder, 0.25 from the path typed.
  put_file(work.file("typed.spe"), block("g: 0.5"));
  put_file(folder.file("typed.spe"), block("g: 0.25"));

  gui::chooser_seen seen = gui::answer_real_chooser(
      [] { gui::send_menu(gui::main_frame(), id_import_particle_info); },
      {folder.file("typed.spe")});
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Import Standard Paticle Emitter Info");
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(work.file("")));
  EXPECT_EQ(emitter->g, 0.25f);
  EXPECT_TRUE(gui::shown_messages().empty());

  // The next one opens in the folder of the file opened.
  seen = gui::answer_real_chooser(
      [] { gui::send_menu(gui::main_frame(), id_import_particle_info); },
      {work.file("typed.spe")});
  // Opening the first file moved the chooser away from the working folder, although the working
  // folder itself has not changed.
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(folder.file("")));
  EXPECT_EQ(emitter->g, 0.5f);
}

}  // namespace brismere
