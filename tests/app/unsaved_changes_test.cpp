#include <wx/msgdlg.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <filesystem>
#include <string>

#include "tests/app/editing_fixture.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/file_dialog_answer.h"
#include "tests/gui/working_folder.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// What the question on quitting showed, and the answer to give it.
struct question_seen {
  bool asked = false;
  wxString message;
  wxString extended;
  wxString yes, no, cancel;
};

class question_answer : public wxExpectModalBase<wxMessageDialog, question_answer> {
 public:
  question_answer(int answer, question_seen& seen) : answer_(answer), seen_(&seen) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    seen_->asked = true;
    seen_->message = dialog->GetMessage();
    seen_->extended = dialog->GetExtendedMessage();
    seen_->yes = dialog->GetYesLabel();
    seen_->no = dialog->GetNoLabel();
    seen_->cancel = dialog->GetCancelLabel();
    return answer_;
  }

 private:
  int answer_;
  question_seen* seen_;
};

class UnsavedChangesTest : public editing_test {
 protected:
  void change_speed(const char* typed) {
    TweakParamsDialog* params = open_params();
    ASSERT_NE(params, nullptr);
    gui::send_text_enter(params->speed_ctrl, typed);
  }

  scratch_folder folder;
};

const std::string dash = "\u2014";

// A button's label without its mnemonic mark (GTK turns "&" into "_").
wxString button_text(wxString label) {
  label.Replace("&", "");
  label.Replace("_", "");
  return label;
}

}  // namespace

TEST_F(UnsavedChangesTest, TheTitleNamesTheLastFileAndIsMarkedWhileTheSettingsDiffer) {
  EXPECT_EQ(title(), "Brismere");
  change_speed("2");
  EXPECT_EQ(title(), "*Brismere");
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(title(), "Brismere");
  gui::send_menu(frame, wxID_REDO);

  const std::string fire = folder.file("fire.spe");
  run_file_command(id_export_particle_info, fire);
  EXPECT_EQ(title(), "fire.spe " + dash + " Brismere");

  change_speed("3");
  EXPECT_EQ(title(), "*fire.spe " + dash + " Brismere");
  // The zoom the effect is designed at is part of its file.
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(title(), "fire.spe " + dash + " Brismere");
  gui::send_choice(choice_in(open_persp(), 504), 1);
  EXPECT_EQ(title(), "*fire.spe " + dash + " Brismere");
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(title(), "fire.spe " + dash + " Brismere");

  // Undoing past the export differs from the file again.
  gui::send_menu(frame, wxID_UNDO);
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(emitter->speed, 0.5f);
  EXPECT_EQ(title(), "*fire.spe " + dash + " Brismere");

  // An import names its file, unmarked; the file written above holds speed 2.
  run_file_command(id_import_particle_info, fire);
  EXPECT_EQ(emitter->speed, 2.0f);
  EXPECT_EQ(title(), "fire.spe " + dash + " Brismere");
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(title(), "*fire.spe " + dash + " Brismere");
}

TEST_F(UnsavedChangesTest, AFailedExportLeavesTheMark) {
  change_speed("2");
  run_file_command(id_export_particle_info, folder.file("missing-folder/fire.spe"));
  EXPECT_EQ(title(), "*Brismere");
  run_file_command(id_export_particle_info, folder.file("fire.spe"), wxID_CANCEL);
  EXPECT_EQ(title(), "*Brismere");
}

TEST_F(UnsavedChangesTest, QuittingWithChangesAsksOnceAndEachAnswerDoesWhatItSays) {
  struct answer_case {
    const char* name;
    bool by_close_button;
    int answer;
    int file_dialog_answer;  // 0: the file dialog must not appear
    bool quits;
    bool file_written;
  };
  const answer_case cases[] = {
      {"export", false, wxID_YES, wxID_OK, true, true},
      {"export, close button", true, wxID_YES, wxID_OK, true, true},
      {"export, file dialog cancelled", false, wxID_YES, wxID_CANCEL, false, false},
      {"discard", false, wxID_NO, 0, true, false},
      {"discard, close button", true, wxID_NO, 0, true, false},
      {"stay", false, wxID_CANCEL, 0, false, false},
      {"stay, close button", true, wxID_CANCEL, 0, false, false},
  };
  for (const answer_case& c : cases) {
    SCOPED_TRACE(c.name);
    gui::restart_app();
    SetUp();
    change_speed("2.5");
    const std::string path = folder.file(std::string("quit ") + c.name + ".spe");
    wxWeakRef<MyFrame> window = frame;

    question_seen seen;
    file_dialog_seen file_seen;
    const auto quit = [&] {
      if (c.by_close_button) {
        frame->Close();
      } else {
        gui::send_menu(frame, wxID_EXIT);
      }
    };
    if (c.file_dialog_answer) {
      wxTEST_DIALOG(quit(), question_answer(c.answer, seen),
                    file_dialog_answer(path, file_seen, c.file_dialog_answer));
    } else {
      wxTEST_DIALOG(quit(), question_answer(c.answer, seen));
    }
    EXPECT_TRUE(seen.asked);
    EXPECT_EQ(seen.message, "Export the changed settings before quitting?");
    EXPECT_EQ(button_text(seen.yes), L"Export\u2026");
    EXPECT_EQ(button_text(seen.no), "Discard Changes");
    EXPECT_EQ(button_text(seen.cancel), "Cancel");
    if (c.file_dialog_answer) {
      EXPECT_EQ(file_seen.title, "Export Standard Paticle Emitter Info");
    }

    gui::pump_until([&] { return !window; }, gui::milliseconds(c.quits ? 5000 : 300));
    EXPECT_EQ(!window, c.quits);
    const std::string written = file_text(path);
    EXPECT_EQ(!written.empty(), c.file_written);
    if (c.file_written) {
      EXPECT_NE(written.find("speed: 2.5"), std::string::npos) << written;
    }
    if (window) {
      EXPECT_EQ(emitter->speed, 2.5f);
      EXPECT_EQ(title(), "*Brismere");
    }
  }
}

TEST_F(UnsavedChangesTest, AfterAnExportQuitQuitsAtOnceAndTheQuestionNamesTheFile) {
  change_speed("2");
  run_file_command(id_export_particle_info, folder.file("fire.spe"));
  change_speed("3");
  question_seen seen;
  wxTEST_DIALOG(gui::send_menu(frame, wxID_EXIT), question_answer(wxID_CANCEL, seen));
  EXPECT_TRUE(seen.extended.Contains("fire.spe"));

  gui::send_menu(frame, wxID_UNDO);
  wxWeakRef<MyFrame> window = frame;
  // Nothing differs from the file: no question (any would fail the test).
  gui::send_menu(frame, wxID_EXIT);
  EXPECT_TRUE(gui::pump_until([&] { return !window; }));
}

// File > New asks the question Quit asks, in its own words, and starts the
// default effect unless the answer keeps the changes.
TEST_F(UnsavedChangesTest, NewWithChangesAsksAsQuitDoesAndEachAnswerDoesWhatItSays) {
  struct answer_case {
    const char* name;
    int answer;
    int file_dialog_answer;  // 0: the file dialog must not appear
    bool starts_new;
  };
  const answer_case cases[] = {
      {"export", wxID_YES, wxID_OK, true},
      {"export, file dialog cancelled", wxID_YES, wxID_CANCEL, false},
      {"discard", wxID_NO, 0, true},
      {"stay", wxID_CANCEL, 0, false},
  };
  for (const answer_case& c : cases) {
    SCOPED_TRACE(c.name);
    change_speed("2.5");
    const std::string path = folder.file(std::string("new ") + c.name + ".spe");
    question_seen seen;
    file_dialog_seen file_seen;
    if (c.file_dialog_answer) {
      wxTEST_DIALOG(gui::send_menu(frame, id_new), question_answer(c.answer, seen),
                    file_dialog_answer(path, file_seen, c.file_dialog_answer));
    } else {
      wxTEST_DIALOG(gui::send_menu(frame, id_new), question_answer(c.answer, seen));
    }
    EXPECT_TRUE(seen.asked);
    EXPECT_EQ(seen.message, "Export the changed settings before starting a new effect?");
    EXPECT_TRUE(seen.extended.EndsWith(
        "If you start a new effect without exporting, the changes are lost."));
    EXPECT_EQ(file_text(path).empty(), c.file_dialog_answer != wxID_OK);
    if (c.starts_new) {
      EXPECT_TRUE(same_settings(settings_of(*emitter), emitter_settings{}));
      EXPECT_EQ(title(), "Brismere");
      EXPECT_FALSE(edit_item_enabled(wxID_UNDO));
    } else {
      EXPECT_EQ(emitter->speed, 2.5f);
      EXPECT_EQ(title(), "*Brismere");
      gui::send_menu(frame, wxID_UNDO);
    }
  }
  // Nothing to lose: no question (any would fail the test).
  gui::send_menu(frame, id_new);
  EXPECT_EQ(title(), "Brismere");
}

// A new user starts the program in a folder without its textures, copies
// them in and presses F5: the texture now loads, and since nothing the file
// would hold has changed, the title stays unmarked, nothing can be undone
// and quitting asks nothing.
TEST_F(UnsavedChangesTest, ATextureThatReturnsOnReloadLeavesNothingUnsaved) {
  scoped_working_folder in_empty_folder(folder.file(""));
  gui::restart_app();
  SetUp();
  ASSERT_EQ(emitter->texture_id, 0u);
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_EQ(title(), "Brismere");

  std::filesystem::copy(std::filesystem::path(std::string(in_empty_folder.previous())) /
                            "particle_images",
                        folder.file("particle_images"));
  canvas->SetFocus();
  wxUIActionSimulator keys;
  // Without a window manager, keys go to the window under the pointer.
  keys.MouseMove(canvas->GetScreenRect().GetPosition() + wxPoint(3, 3));
  gui::pump(gui::milliseconds(100));
  keys.Char(WXK_F5);
  ASSERT_TRUE(gui::pump_until([&] { return emitter->texture_id != 0; }));
  EXPECT_EQ(title(), "Brismere");
  EXPECT_FALSE(edit_item_enabled(wxID_UNDO));
  EXPECT_EQ(gui::shown_messages().size(), 1u);
  frame->document.step_once(frame_loop_now());
  EXPECT_EQ(emitter->particles.back().sprite.texture_id, emitter->texture_id);

  wxWeakRef<MyFrame> window = frame;
  // Nothing differs from what the program started with: no question (any
  // would fail the test).
  gui::send_menu(frame, wxID_EXIT);
  EXPECT_TRUE(gui::pump_until([&] { return !window; }));
}

}  // namespace brismere
