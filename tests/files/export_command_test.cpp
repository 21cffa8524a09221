/*
 * Drives the export menu command through its file dialog in the shown window, then checks the
 * files left on disk and the messages the user saw. The fixture gives each test a scratch folder,
 * while the canvas with its live emitter comes from the gui harness. The first test compares with
 * the default emitter's text, so it needs an emitter that still has its default values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/my_frame.h"
#include "render/test_gl_canvas.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/runtime/emitter_texts.h"
#include "tests/files/emitter_file_dialog_check.h"
#include "tests/files/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace {

class ExportCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    // A fatal failure in SetUp skips the test body, so the tests use canvas->emitter without
    // checking it again.
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->emitter, nullptr);
  }

  file_dialog_seen export_to(const std::string& path) {
    return run_file_command(id_export_particle_info, path);
  }

  TestGLCanvas* canvas = nullptr;
  scratch_folder folder;
};

}  // namespace

TEST_F(ExportCommandTest, AsksWithTheExportDialogAndWritesTheSeventeenLineFile) {
  const std::string path = folder.file("my_emitter.spe");
  // The user's locale must not turn the file's full stops into commas.
  global_comma_locale comma;
  const file_dialog_seen seen = export_to(path);

  // Saving over a file asks nothing.
  expect_emitter_file_dialog(seen, "Export Standard Paticle Emitter Info", "my_emitter.spe",
                             wxFD_SAVE);

  const std::string text = file_text(path);
  EXPECT_EQ(text, default_emitter_file);
  // Pins the length of default_emitter_file itself, which the comparison above would follow
  // through a change.
  EXPECT_EQ(text.size(), 258u);
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportCommandTest, ExportingAgainReplacesTheFileWithoutAsking) {
  const std::string path = folder.file("again.spe");
  export_to(path);
  canvas->emitter->g = 0.25f;
  canvas->emitter->emit_rate = 7;
  // An overwrite question would be a second modal dialog, which fails the test.
  export_to(path);

  const std::string text = file_text(path);
  // The newlines at both ends make this match a whole line, so a longer number such as 0.255 would
  // not pass.
  EXPECT_NE(text.find("\ng: 0.25\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nemit_rate: 7\n"), std::string::npos) << text;
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"again.spe"});
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportCommandTest, AFailedExportKeepsWhatWasThereAndTellsTheUser) {
  struct failure_case {
    const char* name;
    std::string target;
    std::string kept_file;  // must read "old" afterwards
  };
  const std::string folder_target = folder.file("occupied.spe");
  std::filesystem::create_directory(folder_target);
  put_file(folder_target + "/old.txt", "old");
  put_file(folder.file("old.spe"), "old");
  // The first case watches a file of the same name one folder up, which a writer that dropped the
  // missing folder would overwrite.
  const failure_case cases[] = {
      {"folder missing", folder.file("missing/old.spe"), folder.file("old.spe")},
      {"target is a non-empty folder", folder_target, folder_target + "/old.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up from case to case, so each case counts from where the last one ended.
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
  EXPECT_EQ(entries, (std::vector<std::string>{"occupied.spe", "old.spe"}));
}

TEST_F(ExportCommandTest, CancellingWritesNothing) {
  const std::string path = folder.file("cancelled.spe");
  // The dialog still gets a path, so a command that ignored Cancel would leave a file there.
  const file_dialog_seen seen = run_file_command(id_export_particle_info, path, wxID_CANCEL);
  EXPECT_TRUE(seen.shown);
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_TRUE(gui::shown_messages().empty());
}
