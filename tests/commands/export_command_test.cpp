/*
 * Runs the program's particle-info export from its menu with scripted answers to the modal
 * dialogs, then checks the written text, the folder's entries and the messages shown. A test
 * starts from the shown view and a scratch folder of its own. Comparisons with
 * default_emitter_file hold only while the live emitter has its default values, so tests that
 * change it do so after the first export. Most tests replace the file dialog with a prepared
 * answer; the last one drives GTK's chooser, so its own question about replacing a file takes part
 * too.
 */
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/my_frame.h"
#include "view/test_gl_canvas.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/commands/emitter_file_dialog_check.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/gui/real_file_chooser.h"
#include "tests/gui/working_folder.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

class ExportCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
    // view.
    ASSERT_NE(canvas, nullptr);
  }

  // Answers the dialog with OK and the given path, and returns what the dialog was set up with
  // before the answer was filled in.
  file_dialog_seen export_to(const std::string& path) {
    return run_file_command(id_export_particle_info, path);
  }

  TestGLCanvas* canvas = nullptr;
  // Made anew for each test, so entries() lists just what that test put there.
  scratch_folder folder;
};

}  // namespace

TEST_F(ExportCommandTest, AsksWithTheExportDialogAndWritesTheSeventeenLineFile) {
  const std::string path = folder.file("my_emitter.spe");
  // The user's locale must not turn the file's full stops into commas.
  global_comma_locale comma;
  const file_dialog_seen seen = export_to(path);

  // The chooser asks before it lets a file be replaced.
  expect_emitter_file_dialog(seen, "Export Standard Paticle Emitter Info", "my_emitter.spe",
                             wxFD_SAVE | wxFD_OVERWRITE_PROMPT);

  const std::string text = file_text(path);
  EXPECT_EQ(text, default_emitter_file);
  // The length is pinned apart from the constant, so editing the expected text and the writer
  // together still shows here.
  EXPECT_EQ(text.size(), 258u);
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportCommandTest, ExportingAgainToTheNameTheChooserConfirmedReplacesTheFile) {
  const std::string path = folder.file("again.spe");
  // Puts a file in place, so that the second export meets an existing name.
  export_to(path);
  gui::set_up_live_emitter([&](standard_emitter& e) {
    e.g = 0.25f;
    e.emit_rate = 7;
  });
  // The chooser asked about this very name: a second question would be a
  // second modal dialog, which fails the test.
  export_to(path);

  const std::string text = file_text(path);
  // The newlines on both sides match a whole line: "g: 0.255" or a longer key ending in g would
  // not pass.
  EXPECT_NE(text.find("\ng: 0.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nemit_rate: 7\n"), std::string::npos) << text;
  // A temporary file left beside the target would show as a second entry.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"again.spe"});
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportCommandTest, AFailedExportKeepsWhatWasThereAndTellsTheUser) {
  struct failure_case {
    const char* name;
    std::string target;
    std::string kept_file;  // must read "old" afterwards
  };
  // A folder bears the target's name, so no file can be put in its place; old.txt inside shows
  // whether its contents survive.
  const std::string folder_target = folder.file("occupied.spe");
  std::filesystem::create_directory(folder_target);
  put_file(folder_target + "/old.txt", "old");
  put_file(folder.file("old.spe"), "old");
  // In the first case the kept file has the target's name but lies one folder up, so writing to
  // the parent instead would overwrite "old".
  const failure_case cases[] = {
      {"folder missing", folder.file("missing/old.spe"), folder.file("old.spe")},
      {"target is a non-empty folder", folder_target, folder_target + "/old.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages add up over the cases, so each case counts from where the last one ended.
    const std::size_t messages_before = gui::shown_messages().size();
    export_to(c.target);
    EXPECT_EQ(file_text(c.kept_file), "old");
    ASSERT_EQ(gui::shown_messages().size(), messages_before + 1);
    const wxString& message = gui::shown_messages().back();
    EXPECT_TRUE(message.Contains(c.target)) << message;
    EXPECT_TRUE(message.Contains("unchanged")) << message;
  }
  auto entries = folder.entries();
  std::sort(entries.begin(), entries.end());
  // Neither a newly made "missing" folder nor a partly written file may be left behind.
  EXPECT_EQ(entries, (std::vector<std::string>{"occupied.spe", "old.spe"}));
}

TEST_F(ExportCommandTest, CancellingWritesNothing) {
  const std::string path = folder.file("cancelled.spe");
  // The answer still carries a usable path, so it is the cancel alone that keeps the file from
  // being written.
  const file_dialog_seen seen = run_file_command(id_export_particle_info, path, wxID_CANCEL);
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportCommandTest, ANameWithoutExtensionGetsSpeAndOthersStayAsTyped) {
  struct name_case {
    std::string typed;
    std::string written;
  };
  // "FIRE.SPE" shows that the extension is recognised in capitals, with no second one added. In
  // "v1.2/smoke" the dot belongs to the folder, so the name still counts as having no extension.
  const name_case cases[] = {
      {"fire", "fire.spe"},
      {"fire.txt", "fire.txt"},
      {"FIRE.SPE", "FIRE.SPE"},
      {"v1.2/smoke", "v1.2/smoke.spe"},
  };
  // The export does not make missing folders, so this one must exist beforehand.
  std::filesystem::create_directory(folder.file("v1.2"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    export_to(folder.file(c.typed));
    EXPECT_EQ(file_text(folder.file(c.written)), default_emitter_file);
  }
  auto entries = folder.entries();
  std::sort(entries.begin(), entries.end());
  // Sorting is by character code, capitals first. A bare "fire" in the list would mean that the
  // typed name was written as well.
  EXPECT_EQ(entries, (std::vector<std::string>{"FIRE.SPE", "fire.spe", "fire.txt", "v1.2"}));
  EXPECT_TRUE(gui::shown_messages().empty());
}

// The chooser asked about "fire"; the file written is "fire.spe", about which
// the program asks itself.
TEST_F(ExportCommandTest, AddingTheExtensionOntoAnExistingFileAsksFirst) {
  const std::string typed = folder.file("fire");
  const std::string target = folder.file("fire.spe");
  put_file(target, "the user's fire");
  file_dialog_seen first, again;
  // The dialogs must come in this order. A no to the question leads back to the file dialog, and
  // cancelling that ends the command with the old file intact.
  wxTEST_DIALOG(gui::send_menu(gui::main_frame(), id_export_particle_info),
                file_dialog_answer(typed, first),
                wxExpectModal<wxMessageDialog>(wxID_NO).Describe("replace fire.spe?"),
                file_dialog_answer(typed, again, wxID_CANCEL));
  EXPECT_TRUE(again.shown);
  EXPECT_EQ(file_text(target), "the user's fire");

  // After a yes no further dialog is expected; one more would fail the test.
  wxTEST_DIALOG(gui::send_menu(gui::main_frame(), id_export_particle_info),
                file_dialog_answer(typed, first),
                wxExpectModal<wxMessageDialog>(wxID_YES).Describe("replace fire.spe?"));
  EXPECT_EQ(file_text(target), default_emitter_file);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"fire.spe"});
}

// Through GTK's own chooser, as a user types: a full path into another
// folder, a name without extension, a name that exists.
TEST_F(ExportCommandTest, TheRealChooserWritesWhereTheUserTypedAndAsksBeforeReplacing) {
  // The working folder differs from the folder typed, so a file written to the wrong one shows in
  // work.entries().
  scratch_folder work;
  scoped_working_folder in_work(work.file(""));
  const std::string typed = folder.file("fire");
  const std::string written = folder.file("fire.spe");

  gui::chooser_seen seen = gui::answer_real_chooser(
      [] { gui::send_menu(gui::main_frame(), id_export_particle_info); }, {typed});
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Export Standard Paticle Emitter Info");
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(work.file("")));
  EXPECT_EQ(file_text(written), default_emitter_file);
  EXPECT_TRUE(work.entries().empty());
  EXPECT_TRUE(seen.questions.empty());

  // The next export opens where this one saved; the full name now exists, and
  // the chooser asks; a no leaves the file.
  gui::set_up_live_emitter([&](standard_emitter& e) { e.emit_rate = 7; });
  // The second value answers the chooser's question about replacing the file, here with a no.
  seen = gui::answer_real_chooser(
      [] { gui::send_menu(gui::main_frame(), id_export_particle_info); }, {written, false});
  EXPECT_EQ(wxFileName::DirName(seen.folder), wxFileName::DirName(folder.file("")));
  ASSERT_EQ(seen.questions.size(), 1u);
  EXPECT_TRUE(seen.questions[0].Contains("fire.spe")) << seen.questions[0];
  // The live emitter now has emit_rate 7, so the default text proves that nothing was written.
  EXPECT_EQ(file_text(written), default_emitter_file);

  // Typed again without extension: the program asks about "fire.spe" itself.
  seen = gui::answer_real_chooser(
      [] { gui::send_menu(gui::main_frame(), id_export_particle_info); }, {typed, true});
  // The chooser sees the free name "fire" and stays silent, so the single question is the
  // program's.
  ASSERT_EQ(seen.questions.size(), 1u);
  EXPECT_TRUE(seen.questions[0].Contains("fire.spe")) << seen.questions[0];
  EXPECT_NE(file_text(written).find("\nemit_rate: 7\n"), std::string::npos);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"fire.spe"});
  EXPECT_TRUE(work.entries().empty());
  EXPECT_TRUE(gui::shown_messages().empty());
}

}  // namespace brismere
