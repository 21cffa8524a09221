/*
 * Drives the File menu as a user would and checks the outcome in the files, the window title, the
 * status bar and the messages shown. Effects are changed through the parameters dialog, files live
 * in a scratch folder for each test, and run_file_command supplies the answer to the file dialog.
 * The later tests cover the Open Recent submenu, its order and its labels.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include "tests/app/editing_fixture.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/file_dialog_answer.h"
#include "tests/images/test_images.h"
#include "tests/runtime/emitter_texts.h"

namespace brismere {

namespace {

class FileMenuTest : public editing_test {
 protected:
  void change_speed(const char* typed) {
    TweakParamsDialog* params = open_params();
    // A failed assertion leaves only this helper; the calling test carries on.
    ASSERT_NE(params, nullptr);
    gui::send_text_enter(params->speed_ctrl, typed);
  }

  // Presses `key` with `modifiers` on the view, as a user does.
  void press_on_view(int key, int modifiers) {
    frame->Raise();
    canvas->SetFocus();
    wxUIActionSimulator keys;
    // Without a window manager, keys go to the window under the pointer.
    keys.MouseMove(canvas->GetScreenRect().GetPosition() + wxPoint(3, 3));
    // Lets the pointer move be handled before the key is sent, since the pointer's place may
    // decide who gets it.
    gui::pump(gui::milliseconds(100));
    keys.Char(key, modifiers);
  }

  wxMenu* recent_menu() const {
    wxMenuItem* item = frame->GetMenuBar()->FindItem(id_open_recent);
    // Null when the menu has no such item; recent_items relies on it being there.
    return item ? item->GetSubMenu() : nullptr;
  }

  // The Open Recent items as shown, mnemonics taken out.
  std::vector<std::string> recent_items() const {
    std::vector<std::string> labels;
    for (wxMenuItem* entry : recent_menu()->GetMenuItems())
      labels.push_back(entry->GetItemLabelText().utf8_string());
    return labels;
  }

  scratch_folder folder;
};

}  // namespace

TEST_F(FileMenuTest, SaveAsksWhereUntilTheEffectHasAFileThenWritesItWithoutAsking) {
  change_speed("2");
  const std::string fire = folder.file("fire.spe");
  // The effect has no file yet, so Save has to bring up the dialog and offer a default name.
  const file_dialog_seen seen = run_file_command(id_save, fire);
  EXPECT_TRUE(seen.shown);
  EXPECT_EQ(seen.title, "Save Effect As");
  EXPECT_EQ(seen.file, "my_emitter.spe");
  // The newlines on both sides make this match a whole line, so "speed: 25" would not pass for
  // "speed: 2".
  EXPECT_NE(file_text(fire).find("\nspeed: 2\n"), std::string::npos) << file_text(fire);
  EXPECT_EQ(title(), "fire.spe \u2014 Brismere");

  change_speed("3");
  // The leading star marks unsaved changes; its disappearance is what save_by_key waits for.
  EXPECT_EQ(title(), "*fire.spe \u2014 Brismere");
  // Ctrl+S on the view; a file dialog now would fail the test.
  const auto save_by_key = [&] {
    press_on_view('s', wxMOD_CONTROL);
    return gui::pump_until([&] { return title() == "fire.spe \u2014 Brismere"; });
  };
  bool saved = false;
  // A message box is optional here: if one comes up it is answered with OK rather than blocking
  // the run, and the check on shown_messages below then reports it.
  wxTEST_DIALOG(saved = save_by_key(), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
  EXPECT_TRUE(saved);
  EXPECT_NE(file_text(fire).find("\nspeed: 3\n"), std::string::npos) << file_text(fire);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "Saved fire.spe");
  // The folder holds nothing but the saved file, so no temporary was left behind.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"fire.spe"});
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(FileMenuTest, OpenReadsTheChosenFileAndSaveAsWritesAnotherLeavingItAsItWas) {
  const std::string opened = folder.file("opened.spe");
  put_file(opened, default_emitter_file);
  // An unsaved change made before opening; the speed of 0.5 below shows that the file's value
  // replaced it.
  change_speed("2");
  file_dialog_seen seen = run_file_command(id_open, opened);
  EXPECT_EQ(seen.title, "Open Effect");
  // Masking with both flags checks that the dialog is for opening and not also for saving.
  EXPECT_EQ(seen.style & (wxFD_OPEN | wxFD_SAVE), wxFD_OPEN);
  EXPECT_EQ(emitter->speed, 0.5f);
  EXPECT_EQ(title(), "opened.spe \u2014 Brismere");

  change_speed("4");
  const std::string copy = folder.file("copy.spe");
  seen = run_file_command(id_save_as, copy);
  EXPECT_EQ(seen.title, "Save Effect As");
  // Save As must leave the file that was open exactly as it was, although the effect had changed
  // since.
  EXPECT_EQ(file_text(opened), default_emitter_file);
  EXPECT_NE(file_text(copy).find("\nspeed: 4\n"), std::string::npos) << file_text(copy);
  EXPECT_EQ(title(), "copy.spe \u2014 Brismere");
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(FileMenuTest, AFailedSaveKeepsTheFileAndTheMarkAndSaysWhy) {
  const std::string fire = folder.file("fire.spe");
  run_file_command(id_save, fire);
  change_speed("3");
  // A directory with something in it takes the file's place, so the save cannot succeed. Unlike
  // removing write permission, this also works when the tests run as root.
  std::filesystem::remove(fire);
  std::filesystem::create_directory(fire);
  put_file(fire + "/kept.txt", "kept");
  gui::send_menu(frame, id_save);
  EXPECT_EQ(file_text(fire + "/kept.txt"), "kept");
  // The star must remain, because the change has still not reached a file.
  EXPECT_EQ(title(), "*fire.spe \u2014 Brismere");
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(gui::shown_messages()[0].Contains("unchanged")) << gui::shown_messages()[0];
}

TEST_F(FileMenuTest, OpenRecentShowsADisabledNoneUntilItListsAFile) {
  ASSERT_NE(recent_menu(), nullptr);
  EXPECT_EQ(recent_items(), std::vector<std::string>{"(none)"});
  // The placeholder is there to be read, not chosen.
  EXPECT_FALSE(recent_menu()->FindItemByPosition(0)->IsEnabled());

  const std::string path = folder.file("first.spe");
  put_file(path, default_emitter_file);
  ASSERT_TRUE(frame->ImportEmitterFile(path));
  EXPECT_EQ(recent_items(), std::vector<std::string>{"1 first.spe"});
  EXPECT_TRUE(recent_menu()->FindItemByPosition(0)->IsEnabled());
}

// Every item shows its file's name alone, wherever it lies, except where two
// names are the same: those name their folders too.
TEST_F(FileMenuTest, RecentItemsReadAlikeAndNameTheFolderWhereNamesClash) {
  for (const char* sub : {"a", "b", "c"}) std::filesystem::create_directory(folder.file(sub));
  const std::vector<std::string> paths = {folder.file("a/fire.spe"), folder.file("b/smoke & ash.spe"),
                                          folder.file("c/fire.spe"), folder.file("b/spark.spe")};
  // Each file gets its own lifespan, 101 to 104 in import order, so the value alone tells which
  // file was loaded later.
  int lifespan = 100;
  for (const std::string& path : paths) {
    put_file(path, block("lifespan: " + std::to_string(++lifespan)));
    ASSERT_TRUE(frame->ImportEmitterFile(path));
  }
  const std::string a = folder.file("a"), c = folder.file("c");
  // The newest import comes first. The ampersand in "smoke & ash" must survive, though menu labels
  // use that character to mark a mnemonic.
  EXPECT_EQ(recent_items(), (std::vector<std::string>{"1 spark.spe", "2 fire.spe (" + c + ")",
                                                      "3 smoke & ash.spe", "4 fire.spe (" + a + ")"}));
  // The newest "fire.spe" is c's.
  gui::send_menu(frame, id_first_recent_file + 1);
  // The id one past the first is item 2, c/fire.spe, imported third and so written with lifespan
  // 103; a/fire.spe would give 101.
  EXPECT_EQ(emitter->lifespan, 103);
  EXPECT_TRUE(gui::shown_messages().empty());
}

}  // namespace brismere
