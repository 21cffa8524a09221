// "Export Frames…" in the running program: the menu item, the dialog filled
// in from the view, an export that runs beside the live view, and a
// progress dialog whose Cancel leaves no file.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "app/my_frame.h"
#include "commands/export_frames_command.h"
#include "dialogs/export_frames_dialog.h"
#include "view/test_gl_canvas.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/gui_harness.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

// Fills in the modal export dialog as a user would (without showing it)
// and answers it with `id`.
class export_dialog_answer : public wxExpectModalBase<ExportFramesDialog, export_dialog_answer> {
 public:
  export_dialog_answer(std::function<void(ExportFramesDialog*)> fill, int id = wxID_OK)
      : fill_(std::move(fill)), id_(id) {}

 protected:
  int OnInvoked(ExportFramesDialog* dialog) const override {
    fill_(dialog);
    return id_;
  }

 private:
  std::function<void(ExportFramesDialog*)> fill_;
  int id_;
};

// As typing does: the value, then the control's event.
void set_number(wxSpinCtrl* field, int value) {
  field->SetValue(value);
  wxSpinEvent changed(wxEVT_SPINCTRL, field->GetId());
  changed.SetEventObject(field);
  changed.SetPosition(value);
  field->ProcessWindowEvent(changed);
}

// As a click does: the button chosen, then its event.
void choose(wxRadioButton* button) {
  button->SetValue(true);
  wxCommandEvent chosen(wxEVT_RADIOBUTTON, button->GetId());
  chosen.SetEventObject(button);
  button->ProcessWindowEvent(chosen);
}

// As a click does: the box's value, then its event.
void tick(wxCheckBox* box, bool ticked) {
  box->SetValue(ticked);
  wxCommandEvent clicked(wxEVT_CHECKBOX, box->GetId());
  clicked.SetEventObject(box);
  clicked.SetInt(ticked ? 1 : 0);
  box->ProcessWindowEvent(clicked);
}

// A warning's text as one line, wherever the dialog wrapped it.
wxString unwrapped(const wxStaticText* line) {
  wxString text = line->GetLabel();
  text.Replace("\n", " ");
  return text;
}

wxString status_message() { return gui::main_frame()->GetStatusBar()->GetStatusText(0); }

bool export_running() { return gui::newest_window_of_type<FrameExportProgress>() != nullptr; }

class ExportFramesCommand : public testing::Test {
 protected:
  void SetUp() override {
    canvas = gui::shown_canvas();
    ASSERT_NE(canvas, nullptr);
  }

  void run_export(const std::function<void(ExportFramesDialog*)>& fill, int id = wxID_OK) {
    wxTEST_DIALOG(gui::send_menu(gui::main_frame(), id_export_frames),
                  export_dialog_answer(fill, id));
  }

  TestGLCanvas* canvas = nullptr;
  scratch_folder folder;
};

}  // namespace

TEST_F(ExportFramesCommand, TheMenuItemFollowsPrintScreenAndQuitStaysLast) {
  wxMenu* file = gui::main_frame()->GetMenuBar()->GetMenu(0);
  std::vector<int> ids;
  for (const wxMenuItem* item : file->GetMenuItems()) ids.push_back(item->GetId());
  EXPECT_EQ(ids, (std::vector<int>{id_new, id_new_from_template, id_open, id_open_recent, id_save,
                                   id_save_as, wxID_SEPARATOR, id_print_screen, id_export_frames,
                                   wxID_SEPARATOR, id_quit}));
  EXPECT_EQ(file->FindItem(id_export_frames)->GetItemLabelText(),
            wxString::FromUTF8("Export Frames\u2026"));
}

// Filled in from the view and the document; the export runs while the view
// goes on drawing.
TEST_F(ExportFramesCommand, TheDialogStartsFromTheViewAndTheExportRunsBesideIt) {
  const wxSize view = canvas->GetClientSize();
  run_export([&](ExportFramesDialog* dialog) {
    EXPECT_EQ(dialog->width_field->GetValue(), view.x);
    EXPECT_EQ(dialog->height_field->GetValue(), view.y);
    // The zoom the effect is designed at.
    EXPECT_EQ(dialog->zoom_choice->GetSelection(), 0);
    EXPECT_EQ(dialog->zoom_choice->GetString(0), "The effect's own");
    EXPECT_FALSE(dialog->transparent_box->GetValue());
    EXPECT_EQ(dialog->colour_picker->GetColour(), *wxBLACK);
    EXPECT_TRUE(dialog->sheet_choice->GetValue());
    dialog->path_field->ChangeValue(folder.file("fx.png"));
    set_number(dialog->frames_field, 200);
    set_number(dialog->width_field, 64);
    set_number(dialog->height_field, 48);
    dialog->transparent_box->SetValue(true);
  });
  int paints = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
    if (export_running()) ++paints;
    event.Skip();
  });
  ASSERT_TRUE(export_running());
  ASSERT_TRUE(gui::pump_until([] { return !export_running(); }, gui::milliseconds(30000)));
  EXPECT_TRUE(gui::shown_messages().empty()) << gui::shown_messages().front();
  EXPECT_GT(paints, 0);

  // 200 frames make rows of 15.
  EXPECT_EQ(imagemagick::run("identify -format '%w %h' " + folder.file("fx.png")), "960 672");
  const std::string atlas = file_text(folder.file("fx.json"));
  EXPECT_NE(atlas.find("\"frame_0199.png\""), std::string::npos);
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"fx.json", "fx.png"}));
  // The status bar says what was written, and keeps saying it for a while
  // although its figures are updated twice a second.
  const wxString written = status_message();
  EXPECT_TRUE(written.StartsWith("Wrote 200 frames to fx.png and its atlas fx.json. Overdraw: mean "))
      << written;
  gui::pump(gui::milliseconds(1200));
  EXPECT_EQ(status_message(), written);
}

// A background colour picked before "Transparent" is ticked is not the
// frame's: a transparent frame starts from nothing, so its partly covered
// pixels carry the particles' colours alone, whatever colour was picked.
TEST_F(ExportFramesCommand, ATransparentSheetIsTheSameWhateverColourWasPicked) {
  for (const char* name : {"white", "black"}) {
    run_export([&](ExportFramesDialog* dialog) {
      dialog->path_field->ChangeValue(folder.file(std::string(name) + ".png"));
      set_number(dialog->frames_field, 4);
      set_number(dialog->width_field, 96);
      set_number(dialog->height_field, 72);
      dialog->warmup_lifespan_box->SetValue(true);
      dialog->colour_picker->SetColour(name == std::string("white") ? *wxWHITE : *wxBLACK);
      dialog->transparent_box->SetValue(true);
    });
    ASSERT_TRUE(gui::pump_until([] { return !export_running(); }, gui::milliseconds(30000)));
  }
  EXPECT_TRUE(gui::shown_messages().empty());
  const pixel_image white = imagemagick::decode(folder.file("white.png"), 4);
  const pixel_image black = imagemagick::decode(folder.file("black.png"), 4);
  std::size_t partly_covered = 0;
  for (std::size_t i = 3; i < black.pixels.size(); i += 4)
    partly_covered += black.pixels[i] > 0 && black.pixels[i] < 255;
  EXPECT_GT(partly_covered, 100u);
  EXPECT_TRUE(same_pixels(white, black));
}

// Frames that make a sheet wider or taller than a browser loads are
// allowed, with a warning in the dialog that says what would fit.
TEST_F(ExportFramesCommand, TheDialogWarnsOfASheetTooLargeForBrowsers) {
  run_export(
      [&](ExportFramesDialog* dialog) {
        EXPECT_FALSE(dialog->sheet_warning->IsShown());
        set_number(dialog->frames_field, 40);
        tick(dialog->columns_automatic_box, false);
        set_number(dialog->columns_field, 40);
        set_number(dialog->width_field, 256);
        set_number(dialog->height_field, 64);
        EXPECT_TRUE(dialog->sheet_warning->IsShown());
        // Wrapped to the dialog's width.
        EXPECT_EQ(unwrapped(dialog->sheet_warning),
                  "The sheet is 10240x64 pixels, and web browsers load no picture over 8192 "
                  "pixels a side: 32 columns make it 8192x128.");
        EXPECT_LE(dialog->sheet_warning->GetSize().x, dialog->GetClientSize().x);
        // A sequence is no sheet.
        choose(dialog->sequence_choice);
        EXPECT_FALSE(dialog->sheet_warning->IsShown());
      },
      wxID_CANCEL);
}

// A GIF that loops without a seam: the file's name follows the choice, a
// GIF is drawn over the colour and from the steady state, and a loop
// shorter than the effect's lifespan is warned of until it covers it.
TEST_F(ExportFramesCommand, TheDialogExportsASeamlesslyLoopingGif) {
  run_export([&](ExportFramesDialog* dialog) {
    dialog->path_field->ChangeValue(folder.file("fx.png"));
    dialog->transparent_box->SetValue(true);
    choose(dialog->gif_choice);
    EXPECT_EQ(dialog->path_field->GetValue(), folder.file("fx.gif"));
    EXPECT_FALSE(dialog->transparent_box->IsEnabled());
    EXPECT_TRUE(dialog->colour_picker->IsEnabled());
    EXPECT_TRUE(dialog->warmup_lifespan_box->GetValue());
    EXPECT_FALSE(dialog->loop_warning->IsShown());
    tick(dialog->loop_box, true);
    // The default effect's particles live 120 steps; 32 frames of 2 cover 64.
    EXPECT_TRUE(dialog->loop_warning->IsShown());
    EXPECT_EQ(unwrapped(dialog->loop_warning),
              "The loop spans 64 steps, less than the longest lifespan (120 steps), so "
              "particles show at two ages at once: 60 frames of 2 steps cover it.");
    set_number(dialog->frames_field, 60);
    EXPECT_FALSE(dialog->loop_warning->IsShown());
    set_number(dialog->width_field, 64);
    set_number(dialog->height_field, 48);
    const frame_export_settings chosen = dialog->settings();
    EXPECT_EQ(chosen.output, frame_output::gif);
    EXPECT_TRUE(chosen.loop);
    EXPECT_FALSE(chosen.background.transparent);
    EXPECT_FALSE(chosen.warmup.has_value());
  });
  ASSERT_TRUE(gui::pump_until([] { return !export_running(); }, gui::milliseconds(30000)));
  EXPECT_TRUE(gui::shown_messages().empty()) << gui::shown_messages().front();
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"fx.gif"});
  EXPECT_TRUE(status_message().StartsWith("Wrote 60 frames to fx.gif. Overdraw: mean "))
      << status_message();
  const std::string bytes = file_text(folder.file("fx.gif"));
  EXPECT_NE(bytes.find(std::string("NETSCAPE2.0\x03\x01\x00\x00", 16)), std::string::npos);
  EXPECT_EQ(imagemagick::run("identify " + folder.file("fx.gif") + " | wc -l"), "60\n");
}

TEST_F(ExportFramesCommand, CancellingTheProgressLeavesNoFile) {
  run_export([&](ExportFramesDialog* dialog) {
    dialog->sequence_choice->SetValue(true);
    dialog->path_field->ChangeValue(folder.file("frames"));
    set_number(dialog->frames_field, 10000);
    set_number(dialog->width_field, 16);
    set_number(dialog->height_field, 16);
  });
  ASSERT_TRUE(export_running());
  // Some frames are drawn (and staged) before the user gives up.
  gui::pump(gui::milliseconds(200));
  FrameExportProgress* progress = gui::newest_window_of_type<FrameExportProgress>();
  ASSERT_NE(progress, nullptr);
  auto* cancel = dynamic_cast<wxButton*>(progress->FindWindow(wxID_CANCEL));
  ASSERT_NE(cancel, nullptr);
  gui::send_button(cancel);
  ASSERT_TRUE(gui::pump_until([] { return !export_running(); }));
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST_F(ExportFramesCommand, AFailedExportIsReportedAndLeavesNoFile) {
  put_file(folder.file("plain file"), "in the way");
  run_export([&](ExportFramesDialog* dialog) {
    dialog->path_field->ChangeValue(folder.file("plain file") + "/fx.png");
    set_number(dialog->frames_field, 3);
  });
  ASSERT_TRUE(gui::pump_until([] { return !export_running(); }));
  ASSERT_EQ(gui::shown_messages().size(), 1u);
  EXPECT_TRUE(gui::shown_messages()[0].Contains("plain file/fx.png")) << gui::shown_messages()[0];
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain file"});
}

// Choices that cannot be exported keep the dialog open and say why.
TEST_F(ExportFramesCommand, ExportRefusesChoicesThatCannotBeExported) {
  run_export(
      [&](ExportFramesDialog* dialog) {
        dialog->path_field->ChangeValue(folder.file("fx.bmp"));
        gui::send_button(dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK)));
        ASSERT_EQ(gui::shown_messages().size(), 1u);
        EXPECT_TRUE(gui::shown_messages()[0].Contains(".png")) << gui::shown_messages()[0];
      },
      wxID_CANCEL);
  EXPECT_FALSE(export_running());
}

// The dialog opens as the last export left it, in this run and the next,
// and names its output after the effect's file in the last export's folder.
// Its columns are automatic at first, showing what that comes to.
TEST_F(ExportFramesCommand, TheDialogKeepsItsChoicesAndNamesTheOutputAfterTheEffect) {
  run_export([&](ExportFramesDialog* dialog) {
    const std::string working = std::filesystem::current_path().string();
    EXPECT_EQ(dialog->path_field->GetValue(), working + "/effect.png");
    EXPECT_TRUE(dialog->warmup_lifespan_box->GetValue());
    EXPECT_TRUE(dialog->columns_automatic_box->GetValue());
    EXPECT_FALSE(dialog->columns_field->IsEnabled());
    EXPECT_EQ(dialog->columns_field->GetValue(), 6);  // 32 frames
    set_number(dialog->frames_field, 12);
    EXPECT_EQ(dialog->columns_field->GetValue(), 4);
    dialog->path_field->ChangeValue(folder.file("first.png"));
    set_number(dialog->every_field, 3);
    tick(dialog->warmup_lifespan_box, false);
    set_number(dialog->warmup_field, 40);
    set_number(dialog->width_field, 64);
    set_number(dialog->height_field, 48);
    gui::send_choice(dialog->zoom_choice, 3);
    EXPECT_EQ(dialog->zoom_choice->GetStringSelection(), "Fit to the effect");
    tick(dialog->transparent_box, true);
    tick(dialog->columns_automatic_box, false);
    EXPECT_TRUE(dialog->columns_field->IsEnabled());
    set_number(dialog->columns_field, 5);
  });
  ASSERT_TRUE(gui::pump_until([] { return !export_running(); }, gui::milliseconds(30000)));
  // Five columns of 64 by three rows of 48.
  EXPECT_EQ(imagemagick::run("identify -format '%w %h' " + folder.file("first.png")), "320 144");

  const auto expect_kept = [&](ExportFramesDialog* dialog, const std::string& name) {
    EXPECT_EQ(dialog->path_field->GetValue(), folder.file(name));
    EXPECT_TRUE(dialog->sheet_choice->GetValue());
    EXPECT_EQ(dialog->frames_field->GetValue(), 12);
    EXPECT_EQ(dialog->every_field->GetValue(), 3);
    EXPECT_FALSE(dialog->warmup_lifespan_box->GetValue());
    EXPECT_EQ(dialog->warmup_field->GetValue(), 40);
    EXPECT_EQ(dialog->width_field->GetValue(), 64);
    EXPECT_EQ(dialog->height_field->GetValue(), 48);
    EXPECT_EQ(dialog->zoom_choice->GetStringSelection(), "Fit to the effect");
    EXPECT_TRUE(dialog->transparent_box->GetValue());
    EXPECT_FALSE(dialog->columns_automatic_box->GetValue());
    EXPECT_EQ(dialog->columns_field->GetValue(), 5);
  };
  // Cancelled, the dialog changes nothing that is kept.
  run_export(
      [&](ExportFramesDialog* dialog) {
        expect_kept(dialog, "effect.png");
        set_number(dialog->frames_field, 99);
      },
      wxID_CANCEL);
  gui::main_frame()->document.session().mark_saved(folder.file("camp fire.spe"));
  run_export([&](ExportFramesDialog* dialog) { expect_kept(dialog, "camp fire.png"); },
             wxID_CANCEL);

  // The next run of the program.
  gui::restart_app();
  ASSERT_NE(gui::shown_canvas(), nullptr);
  run_export([&](ExportFramesDialog* dialog) { expect_kept(dialog, "effect.png"); }, wxID_CANCEL);
  EXPECT_TRUE(gui::shown_messages().empty());
}

}  // namespace brismere
