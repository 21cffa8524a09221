/*
 * Writes emitter files to a scratch folder, runs the import menu command on them and compares the
 * canvas's live emitter with the values expected. Most tests first move the emitter away from its
 * defaults, so that a value reset by the import can be told from one left alone. The fixture keeps
 * a plain pointer to the emitter that the canvas owns, and several tests check that an import
 * fills that same object instead of replacing it. Messages shown to the user are checked as well,
 * since a damaged file is accepted silently while an unreadable one is reported.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "app/my_frame.h"
#include "engine/default_emitter.h"
#include "engine/texture_cache.h"
#include "render/test_gl_canvas.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/runtime/emitter_values.h"
#include "tests/files/emitter_file_dialog_check.h"
#include "tests/files/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace {

// Six significant digits leave a relative error of at most half a unit in the
// sixth digit; float rounding on reading adds far less.
constexpr float six_digits = 5.1e-6f;

const char other_texture[] = "particle_images\\ring.rgb";

// Values far from the defaults, so that an import that keeps or resets them shows.
void change_everything(standard_emitter& emitter) {
  // More digits than the file keeps: at six digits this becomes 1.23457, a relative error of about
  // 1.8e-6, which is inside six_digits.
  emitter.dir = 1.2345678f;
  emitter.g = 0.00005f;
  emitter.emit_rate = 5;
  emitter.speed = 2.75f;
  emitter.lifespan = 40;
  emitter.position = {3, 4, 0};
  emitter.set_texture(other_texture);
  // The fractions 50.5 and 120.125 are exact in binary and fit in six digits, so rounding to six
  // digits does not alter them.
  emitter.color_fun = color_map(std::vector<color_point>{
      {0, {10, 20, 30, 40}}, {0.25f, {50.5f, 60, 70, 80}}, {1, {90, 100, 110, 120.125f}}});
}

class ImportCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->emitter, nullptr);
    emitter = canvas->emitter.get();
  }

  file_dialog_seen import_from(const std::string& path) {
    return run_file_command(id_import_particle_info, path);
  }

  // Edited as a user would: other values, and particles alive.
  void edit_live_emitter() {
    change_everything(*emitter);
    // Particles come from the running view and not from the edit, so events are pumped until at
    // least one is alive. Without this a test that expects them to be cleared, or kept, could pass
    // with none there.
    ASSERT_TRUE(gui::pump_until([this] { return !emitter->particles.empty(); }));
  }

  TestGLCanvas* canvas = nullptr;
  standard_emitter* emitter = nullptr;
  scratch_folder folder;
};

// Copies the values that show whether an import touched the emitter. Particles and colour points
// are compared by count and not by content, so equality also needs that no step between the two
// snapshots changes the number of particles.
struct live_state {
  explicit live_state(const standard_emitter& e)
      : particles(e.particles.size()), lifespan(e.lifespan), g(e.g),
        texture_file(e.texture_file), texture_id(e.texture_id),
        points(e.color_fun.points().size()) {}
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
  expect_emitter_file_dialog(seen, "Import Standard Paticle Emitter Info", "", wxFD_OPEN);
}

TEST_F(ImportCommandTest, ImportResetsParticlesAndLifespanAndKeepsTheEmitterObject) {
  // Read before the edit, which sets another texture.
  const std::uint32_t default_texture = emitter->texture_id;
  edit_live_emitter();
  put_file(folder.file("default.spe"), default_emitter_file);
  import_from(folder.file("default.spe"));

  EXPECT_EQ(canvas->emitter.get(), emitter);
  // The file holds dir as 3.14159.
  expect_values(*emitter, emitter_values{}, six_digits);
  EXPECT_EQ(emitter->texture_id, default_texture);
  EXPECT_TRUE(gui::shown_messages().empty());
  // The running view emits afresh from the imported emitter.
  EXPECT_TRUE(gui::pump_until([this] { return !emitter->particles.empty(); }));
}

TEST_F(ImportCommandTest, ImportingAnExportedFileRestoresItsValuesAndTexture) {
  change_everything(*emitter);
  // Copied by value before the export, because the emitter is overwritten with the defaults before
  // the file is read back.
  const emitter_values exported{emitter->dir, emitter->g, emitter->emit_rate, emitter->speed,
                                emitter->texture_file, emitter->color_fun.points(),
                                emitter->lifespan};
  const std::string path = folder.file("round.spe");
  run_file_command(id_export_particle_info, path);
  *emitter = make_default_emitter();

  // The emitter is back at its defaults here, so the changed values checked below have to come
  // from the file.
  import_from(path);
  EXPECT_EQ(canvas->emitter.get(), emitter);
  expect_values(*emitter, exported, six_digits);
  // Checks the id against the cache's answer for the name: restoring the name alone would leave
  // new particles with the wrong texture.
  EXPECT_EQ(emitter->texture_id, texture_cache::instance().lookup(other_texture));
  EXPECT_TRUE(gui::shown_messages().empty());
}

// Files the reader makes defaults of: the live emitter gets the defaults, not
// what it had, and nobody is bothered.
TEST_F(ImportCommandTest, FilesWithoutAUsableBlockGiveTheDefaultEmitter) {
  struct damaged_case {
    const char* name;
    std::string text;
  };
  // The last text ends in a tag with a forward slash. The closing tag that block() writes has a
  // backslash, so this block counts as unclosed and its dir of 1 must not be taken over.
  const damaged_case cases[] = {
      {"no opening tag", "dir: 1\ng: 2\nemit_rate: 9\n"},
      {"empty file", ""},
      {"binary", random_bytes(7, 4096)},
      {"no closing tag", "<standard_emitter>\ndir: 1\ng: 2\n</standard_emitter>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeated for each case because the import before it left the defaults behind; without it an
    // import that did nothing would pass.
    change_everything(*emitter);
    put_file(folder.file("damaged.spe"), c.text);
    import_from(folder.file("damaged.spe"));
    expect_values(*emitter, emitter_values{});
  }
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ImportCommandTest, AMissingTextureIsNamedAndTheRestStillLoads) {
  edit_live_emitter();
  // Taken after the edit, so this is the id of other_texture and not that of the default texture.
  const std::uint32_t texture_before = emitter->texture_id;
  const std::string missing = "particle_images\\no_such_texture.rgb";
  put_file(folder.file("missing.spe"),
           block("g: 0.2\nemit_rate: 4\ntexture_file: \"" + missing + "\""));
  import_from(folder.file("missing.spe"));

  // Starts from the defaults: the block leaves out dir, speed and the colours, and those must not
  // keep their edited values.
  emitter_values expected;
  expected.g = 0.2f;
  expected.emit_rate = 4;
  expected.texture_file = missing;
  expect_values(*emitter, expected);
  // New particles go on with the texture they had, a real one.
  EXPECT_EQ(emitter->texture_id, texture_before);
  // glIsTexture answers for the current context, so the canvas's own has to be made current first.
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
  // The cancelled case names the same absent file as the first one, so a command that read on
  // after Cancel would show a message and fail the count.
  const unchanged_case cases[] = {
      {"file does not exist", folder.file("none.spe"), wxID_OK, true},
      {"a folder", folder.file(""), wxID_OK, true},
      {"cancelled", folder.file("none.spe"), wxID_CANCEL, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    edit_live_emitter();
    // Taken after the edit, with particles alive, so an import that cleared them before failing to
    // read would show.
    const live_state before(*emitter);
    const std::size_t messages_before = gui::shown_messages().size();

    run_file_command(id_import_particle_info, c.path, c.answer);
    EXPECT_EQ(canvas->emitter.get(), emitter);
    EXPECT_TRUE(live_state(*emitter) == before);
    if (c.user_told) {
      ASSERT_EQ(gui::shown_messages().size(), messages_before + 1);
      const wxString& message = gui::shown_messages().back();
      EXPECT_TRUE(message.Contains(c.path)) << message;
    } else {
      EXPECT_EQ(gui::shown_messages().size(), messages_before);
    }
  }
}
