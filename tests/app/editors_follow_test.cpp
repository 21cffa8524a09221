/*
 * Checks that open editors follow changes made elsewhere. One test imports an effect while several
 * editors are open and compares their fields, list rows and preview with the imported values. The
 * other types into a field with real key events and checks that a change from a second dialog
 * leaves that field alone until it is committed.
 */
#include <algorithm>

#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include <sstream>
#include <string>

#include "runtime/emitter_writer.h"
#include "tests/app/editing_fixture.h"
#include "tests/commands/file_reading.h"
#include "tests/gui/file_dialog_answer.h"
#include "tests/images/test_images.h"

namespace brismere {

namespace {

class EditorsFollowTest : public editing_test {
 protected:
  scratch_folder folder;
};

}  // namespace

TEST_F(EditorsFollowTest, AnImportRefreshesEveryOpenEditor) {
  // Two parameter dialogs are opened to show that every instance is refreshed, not just the
  // latest.
  TweakParamsDialog* params[] = {open_params(), open_params()};
  ColorMapDialog* colors = open_color_map();
  TweakBitmapDialog* bitmap = open_bitmap();
  PerspMatrixDialog* persp = open_persp();
  // Row 1 is selected before the import, so that the checks below can tell a kept selection from a
  // reset one.
  gui::send_list_selection(colors->box, 1);

  // Starting from a copy of the live emitter means that fields not set here keep their values,
  // such as the lifespan of 120 expected below.
  standard_emitter other = *emitter;
  // A quarter turn in radians, pi / 2, which the direction field must show as 90.00 degrees.
  other.dir = 1.5707964f;
  other.g = 0.25f;
  other.emit_rate = 5;
  other.speed = 2;
  other.texture_file = "particle_images\\spark.rgb";
  // The middle key lands in row 1, the selected one: key 0.75 with 9, 10, 11, 12 must read "0.75
  // :: (009 , 010 , 011, 012)".
  other.color_fun = color_map({{0, {1, 2, 3, 4}}, {0.75f, {9, 10, 11, 12}}, {1, {5, 6, 7, 8}}});
  std::ostringstream file;
  write_standard_emitter(file, other);
  put_file(folder.file("spark.spe"), file.str());
  run_file_command(id_import_particle_info, folder.file("spark.spe"));
  // Fatal, because the editor checks below mean nothing if the import did not reach the emitter.
  ASSERT_EQ(emitter->texture_file, "particle_images\\spark.rgb");

  for (TweakParamsDialog* p : params) {
    EXPECT_EQ(text(p->lifespan_ctrl), "120");
    EXPECT_EQ(text(p->direction_ctrl), "90.00");
    EXPECT_EQ(text(p->emit_rate_ctrl), "5");
    EXPECT_EQ(text(p->speed_ctrl), "2.00");
    EXPECT_EQ(text(p->force_ctrl), "0.25");
  }
  ASSERT_EQ(colors->box->GetCount(), 3u);
  EXPECT_EQ(colors->box->GetString(1), "0.75 :: (009 , 010 , 011, 012)");
  // The selected row stays selected and its fields show its new values.
  EXPECT_EQ(colors->box->GetSelection(), 1);
  EXPECT_EQ(text(colors->selected_fields.key), "0.75");
  EXPECT_EQ(text(colors->selected_fields.components[3]), "12");
  EXPECT_EQ(choice_in(bitmap, 151)->GetStringSelection(), "spark.rgb");
  // Kept for comparison with the preview after the next texture is chosen.
  const wxImage spark = bitmap->preview->GetBitmap().ConvertToImage();
  EXPECT_EQ(choice_in(persp, 504)->GetSelection(), 0);

  // A texture chosen in another chooser shows in this one, preview and all.
  TweakBitmapDialog* another = open_bitmap();
  gui::send_choice(choice_in(another, 151), choice_in(another, 151)->FindString("square.rgb"));
  EXPECT_EQ(choice_in(bitmap, 151)->GetStringSelection(), "square.rgb");
  // Previews fill the same room, so the picture itself must differ.
  const wxImage square = bitmap->preview->GetBitmap().ConvertToImage();
  ASSERT_TRUE(square.IsOk() && spark.IsOk());
  // wxImage holds three bytes per pixel, for red, green and blue.
  const int samples = 3 * square.GetWidth() * square.GetHeight();
  // The sizes are compared first, so std::equal runs only when both buffers have the same length.
  EXPECT_FALSE(square.GetSize() == spark.GetSize() &&
               std::equal(square.GetData(), square.GetData() + samples, spark.GetData()));
}

TEST_F(EditorsFollowTest, AFieldTheUserIsTypingInIsNotOverwritten) {
  TweakParamsDialog* typing = open_params();
  TweakParamsDialog* other = open_params();
  ASSERT_TRUE(typing && other);

  // Real keys, typed into the field under the pointer.
  typing->Raise();
  typing->lifespan_ctrl->SetFocus();
  wxUIActionSimulator keys;
  keys.MouseMove(typing->lifespan_ctrl->GetScreenRect().GetPosition() + wxPoint(5, 5));
  keys.MouseClick();
  gui::pump(gui::milliseconds(100));
  // With the old text selected, the typed "55" replaces it instead of being added to it.
  typing->lifespan_ctrl->SelectAll();
  keys.Text("55");
  // Simulated keys arrive as events, so the loop has to run until the field shows them.
  ASSERT_TRUE(gui::pump_until([&] { return text(typing->lifespan_ctrl) == "55"; }));

  gui::send_text_enter(other->lifespan_ctrl, "80");
  gui::send_text_enter(other->speed_ctrl, "3");
  EXPECT_EQ(emitter->lifespan, 80);
  // The uncommitted 55 survives although the emitter now holds 80, while the speed field of the
  // same dialog, not being typed in, follows to 3.00.
  EXPECT_EQ(text(typing->lifespan_ctrl), "55");
  EXPECT_EQ(text(typing->speed_ctrl), "3.00");

  // Once committed, the field follows again.
  gui::send_text_enter(typing->lifespan_ctrl, "55");
  EXPECT_EQ(emitter->lifespan, 55);
  EXPECT_EQ(text(other->lifespan_ctrl), "55");
  // One undo takes back only the commit of 55, so both dialogs return to the 80 set before it.
  gui::send_menu(frame, wxID_UNDO);
  EXPECT_EQ(text(typing->lifespan_ctrl), "80");
  EXPECT_EQ(text(other->lifespan_ctrl), "80");
}

}  // namespace brismere
