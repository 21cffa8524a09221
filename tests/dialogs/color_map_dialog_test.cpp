#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "dialogs/color_map_strip.h"
#include "tests/dialogs/color_map_dialog_fixture.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/dialogs/layout_check.h"

namespace brismere {

namespace {

using ColorMapDialogTest = color_map_dialog_test;

const field_texts zero_fields = {"0.00", "0", "0", "0", "0"};

}  // namespace

TEST_F(ColorMapDialogTest, OpensModelessListingTheEmitterPointsWithNothingSelected) {
  EXPECT_EQ(dialog->GetTitle(), "Edit Color Map");
  EXPECT_EQ(dialog->GetParent(), gui::main_frame());
  EXPECT_GE(dialog->GetSize().x, 400);
  EXPECT_GE(dialog->GetSize().y, 300);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsModal());
  EXPECT_EQ(dialog->emitter, emitter);
  EXPECT_EQ(dialog->box->target, &emitter->color_fun);

  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));
  EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(texts(dialog->new_fields), zero_fields);
  // No point to edit: the selected point's fields are empty and take no typing.
  EXPECT_EQ(texts(dialog->selected_fields), field_texts{});
  for (wxTextCtrl* field : fields_of(dialog->selected_fields)) EXPECT_FALSE(field->IsEnabled());
}

TEST_F(ColorMapDialogTest, ControlsKeepTheirOrderAndArrangement) {
  EXPECT_EQ(dialog->FindWindow(id_list), dialog->box);
  EXPECT_GE(dialog->box->GetSize().x, 200);
  EXPECT_GE(dialog->box->GetSize().y, 100);
  EXPECT_FALSE(dialog->box->HasMultipleSelection());
  const wxRect list = dialog->box->GetRect();

  struct button_case {
    int id;
    const char* label;
  };
  // A column right of the list, in this order from the top.
  int below = list.GetTop();
  for (const button_case& b : {button_case{id_add, "Add Color Point"},
                               button_case{id_change, "Change Color Point"},
                               button_case{id_delete, "Delete Color Point"}}) {
    SCOPED_TRACE(b.label);
    wxWindow* button = dialog->FindWindow(b.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), b.label);
    EXPECT_GT(button->GetPosition().x, list.GetRight());
    EXPECT_GE(button->GetPosition().y, below);
    EXPECT_GE(button->GetSize().x, 100);
    below = button->GetRect().GetBottom();
  }

  struct row_case {
    const ColorMapDialog::point_fields& fields;
    color_point& point;
    const char* title;
    int first_id;
  };
  const row_case row_cases[] = {
      {dialog->new_fields, dialog->new_point, "New Color Point Values", 518},
      {dialog->selected_fields, dialog->selected_point, "Selected Color Point Values", 513},
  };
  const char* labels[] = {"P:", "R:", "G:", "B:", "A:"};
  // The two rows below the list and the strip, new values first.
  int above = std::max(list.GetBottom(), dialog->strip->GetRect().GetBottom());
  EXPECT_GT(dialog->strip->GetPosition().y, list.GetBottom());
  for (const row_case& r : row_cases) {
    SCOPED_TRACE(r.title);
    const auto fields = fields_of(r.fields);
    // The static box comes just before the row's first label.
    auto* frame = dynamic_cast<wxStaticBox*>(fields[0]->GetPrevSibling()->GetPrevSibling());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetLabel(), r.title);
    EXPECT_GT(frame->GetPosition().y, above);
    above = frame->GetRect().GetBottom();
    const wxWindow* left = nullptr;
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(labels[i]);
      EXPECT_EQ(fields[i]->GetId(), r.first_id + i);
      EXPECT_EQ(dialog->FindWindow(r.first_id + i), fields[i]);
      EXPECT_GE(fields[i]->GetSize().x, 40);
      EXPECT_TRUE(fields[i]->HasFlag(wxTE_PROCESS_ENTER));
      auto* label = dynamic_cast<wxStaticText*>(fields[i]->GetPrevSibling());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->GetLabel(), labels[i]);
      // Label beside field, the pairs left to right within the frame.
      expect_beside(label, fields[i]);
      if (left) {
      expect_beside(left, label);
    }
      left = fields[i];
      EXPECT_TRUE(frame->GetRect().Contains(fields[i]->GetRect()));
      EXPECT_FALSE(fields[i]->GetToolTipText().empty());
    }
    // The picker sits between blue and alpha.
    ASSERT_NE(r.fields.picker, nullptr);
    expect_beside(fields[3], r.fields.picker);
    expect_beside(r.fields.picker, fields[4]->GetPrevSibling());
    EXPECT_EQ(r.fields.key->value, &r.point.key);
    EXPECT_EQ(r.fields.components[0]->value, &r.point.color.r);
    EXPECT_EQ(r.fields.components[3]->value, &r.point.color.a);
  }
}

TEST_F(ColorMapDialogTest, SelectingARowFillsTheSelectedRowFields) {
  select(1);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.3", "255", "0", "255", "140"}));
  select(0);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0", "255", "255", "255", "100"}));
  EXPECT_EQ(emitter_rows(), (rows{first_row, second_row, last_row}));
}

TEST_F(ColorMapDialogTest, AddSortsTheNewPointIntoPlaceAndTheEmitterUsesItAtOnce) {
  add_point({"0.5", "0", "255", "0", "255"});
  const rows expected{first_row, second_row, green_row, last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
  EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
  const packed_color at_half = emitter->color_fun.packed_color_at(0.5f);
  EXPECT_EQ((std::array<int, 4>{at_half.r, at_half.g, at_half.b, at_half.a}),
            (std::array<int, 4>{0, 255, 0, 255}));
  // The typed texts stay, so the button adds the same point again.
  EXPECT_EQ(texts(dialog->new_fields), (field_texts{"0.5", "0", "255", "0", "255"}));
  press(id_add);
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, green_row, green_row, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());
}

TEST_F(ColorMapDialogTest, EnterInANewRowFieldCommitsOnlyThatField) {
  type(dialog->new_fields, {"0.7", "12", "abc", "0", "0"});
  gui::send_text_enter(dialog->new_fields.key, "0.7");
  EXPECT_EQ(dialog->new_point.key, 0.7f);
  EXPECT_EQ(dialog->new_point.color.r, 0.0f);  // typed, not committed
  EXPECT_EQ(texts(dialog->new_fields)[2], "abc");
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());

  gui::send_text_enter(dialog->new_fields.components[1], "abc");
  EXPECT_EQ(texts(dialog->new_fields)[2], "0");
  gui::send_text_enter(dialog->new_fields.components[3], "-");
  EXPECT_EQ(texts(dialog->new_fields)[4], "0");
  gui::send_text_enter(dialog->new_fields.components[0], "12");
  EXPECT_EQ(dialog->new_point.color.r, 12.0f);
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));
}

TEST_F(ColorMapDialogTest, KeysOutsideZeroToOneAreRefusedAndRevertLikeOtherInvalidText) {
  for (const char* key : {"1.5", "-0.5", "1.01"}) {
    SCOPED_TRACE(key);
    gui::send_text_enter(dialog->new_fields.key, key);
    EXPECT_EQ(texts(dialog->new_fields)[0], "0.00");
    EXPECT_EQ(dialog->new_point.key, 0.0f);
  }
  // The edges themselves are positions on a particle's life.
  gui::send_text_enter(dialog->new_fields.key, "1");
  EXPECT_EQ(dialog->new_point.key, 1.0f);
  gui::send_text_enter(dialog->new_fields.key, "0");
  EXPECT_EQ(dialog->new_point.key, 0.0f);

  // Adding with a refused key adds the point at the key in force; the other
  // fields commit as typed.
  add_point({"1.5", "1", "2", "3", "4"});
  EXPECT_EQ(texts(dialog->new_fields)[0], "0.00");
  const rows expected{first_row, "0.00 :: (001 , 002 , 003, 004)", second_row, last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
}

TEST_F(ColorMapDialogTest, DeletingTheFirstRowMovesTheNextPointToKeyZero) {
  select(0);
  press(id_delete);
  const rows expected{"0.00 :: (255 , 000 , 255, 140)", last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
  EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
}

TEST_F(ColorMapDialogTest, AChangeThatMovesThePointKeepsThatPointSelected) {
  add_point({"0.5", "0", "255", "0", "255"});
  select(1);
  dialog->selected_fields.key->ChangeValue("0.7");
  gui::send_text_enter(dialog->selected_fields.key, "0.7");

  const std::string moved = "0.70 :: (255 , 000 , 255, 140)";
  EXPECT_EQ(shown_rows(), (rows{first_row, green_row, moved, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());
  // The selection follows the point to its new row, so the next commit (one
  // more Tab through the fields) edits it again instead of writing over the
  // 0.50 point that moved up.
  EXPECT_EQ(dialog->box->GetSelection(), 2);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.7", "255", "0", "255", "140"}));

  dialog->selected_fields.components[1]->ChangeValue("64");
  press(id_change);
  const std::string recoloured = "0.70 :: (255 , 064 , 255, 140)";
  EXPECT_EQ(shown_rows(), (rows{first_row, green_row, recoloured, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());
  EXPECT_EQ(dialog->box->GetSelection(), 2);

  // Moving to the front of equal keys and back: a point moved to key 0 sorts
  // after the point already there.
  gui::send_text_enter(dialog->selected_fields.key, "0");
  EXPECT_EQ(dialog->box->GetSelection(), 1);
  EXPECT_EQ(shown_rows()[1], "0.00 :: (255 , 064 , 255, 140)");
}

TEST_F(ColorMapDialogTest, ARejectedComponentRevertsWhileTheOtherFourApply) {
  select(1);
  type(dialog->selected_fields, {"0.4", "abc", "10", "20", "30"});
  press(id_change);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.4", "255", "10", "20", "30"}));
  const rows expected{first_row, "0.40 :: (255 , 010 , 020, 030)", last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);

  // A rejected key reverts to the key in force, with two decimals.
  type(dialog->selected_fields, {"0.3.1", "255", "10", "20", "31"});
  press(id_change);
  EXPECT_EQ(texts(dialog->selected_fields)[0], "0.40");
  EXPECT_EQ(shown_rows(), (rows{first_row, "0.40 :: (255 , 010 , 020, 031)", last_row}));
}

TEST_F(ColorMapDialogTest, DeleteAndChangeWithNoRowSelectedChangeNothing) {
  // Adding clears the selection, so nothing is selected in either case.
  for (bool after_add : {false, true}) {
    SCOPED_TRACE(after_add ? "after an add" : "as opened");
    if (after_add) {
      select(1);
      add_point({"0.5", "0", "255", "0", "255"});
    }
    ASSERT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
    const rows before = shown_rows();
    type(dialog->selected_fields, {"0.9", "1", "1", "1", "1"});
    press(id_delete);
    press(id_change);
    gui::send_text_enter(dialog->selected_fields.components[0], "7");
    EXPECT_EQ(shown_rows(), before);
    EXPECT_EQ(emitter_rows(), before);
  }
}

// A point that is gone leaves no fields that seem to edit it: they clear
// whenever the list has no selection (after a delete, an add, or an undo that
// took the selected row away) and come back with the next selection.
TEST_F(ColorMapDialogTest, TheSelectedFieldsClearWhenTheirPointGoesAndFollowTheNextSelection) {
  struct losing_case {
    const char* name;
    std::function<void()> lose_selection;
  };
  const losing_case cases[] = {
      {"delete", [&] { press(id_delete); }},
      {"add", [&] { add_point({"0.5", "0", "255", "0", "255"}); }},
      {"undo that takes the selected row away",
       [&] {
         add_point({"0.6", "1", "2", "3", "4"});
         select(int(dialog->box->GetCount()) - 1);
         gui::send_menu(gui::main_frame(), wxID_UNDO);
       }},
  };
  for (const losing_case& c : cases) {
    SCOPED_TRACE(c.name);
    select(1);
    ASSERT_NE(texts(dialog->selected_fields), field_texts{});
    c.lose_selection();
    EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(texts(dialog->selected_fields), field_texts{});
    for (wxTextCtrl* field : fields_of(dialog->selected_fields)) EXPECT_FALSE(field->IsEnabled());
    EXPECT_FALSE(dialog->selected_fields.picker->IsEnabled());

    select(0);
    EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0", "255", "255", "255", "100"}));
    for (wxTextCtrl* field : fields_of(dialog->selected_fields)) EXPECT_TRUE(field->IsEnabled());
    gui::send_text_enter(dialog->selected_fields.components[3], "50");
    EXPECT_EQ(shown_rows()[0], "0.00 :: (255 , 255 , 255, 050)");
    EXPECT_EQ(emitter_rows(), shown_rows());
    gui::send_menu(gui::main_frame(), wxID_UNDO);
  }
}

TEST_F(ColorMapDialogTest, DeletingTheLastPointLeavesTheWhiteFallback) {
  for (int left = 3; left > 0; --left) {
    select(0);
    press(id_delete);
  }
  const rows expected{"0.00 :: (255 , 255 , 255, 255)"};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
}

TEST_F(ColorMapDialogTest, AComponentOutsideZeroTo255IsRefusedAndTheFieldReverts) {
  // In both rows, on Enter and on the button, as other invalid text.
  gui::send_text_enter(dialog->new_fields.components[0], "300");
  EXPECT_EQ(texts(dialog->new_fields)[1], "0");
  EXPECT_EQ(dialog->new_point.color.r, 0.0f);
  gui::send_text_enter(dialog->new_fields.components[3], "255");
  EXPECT_EQ(dialog->new_point.color.a, 255.0f);

  add_point({"0.5", "300", "-5", "0", "255"});
  EXPECT_EQ(texts(dialog->new_fields), (field_texts{"0.5", "0", "0", "0", "255"}));
  EXPECT_EQ(shown_rows()[2], "0.50 :: (000 , 000 , 000, 255)");

  select(1);
  type(dialog->selected_fields, {"0.3", "256", "1", "2", "-1"});
  press(id_change);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.3", "255", "1", "2", "140"}));
  EXPECT_EQ(shown_rows()[1], "0.30 :: (255 , 001 , 002, 140)");
  EXPECT_EQ(emitter_rows(), shown_rows());
}

// The colour map's numbers are checked by the rule every editor uses, and a
// refusal says why under the fields.
TEST_F(ColorMapDialogTest, ARefusedNumberSaysWhyAndATakenOneClearsTheReason) {
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "");
  gui::send_text_enter(dialog->new_fields.components[0], "300");
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "Red takes whole numbers from 0 to 255");
  gui::send_text_enter(dialog->new_fields.key, "1.5");
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "Position takes numbers from 0 to 1");
  gui::send_text_enter(dialog->new_fields.components[3], "12");
  EXPECT_EQ(dialog->refusal_line->GetLabel(), "");
  select(1);
  type(dialog->selected_fields, {"0.3", "1", "x", "2", "3"});
  press(id_change);
  EXPECT_TRUE(dialog->refusal_line->GetLabel().Contains("Green takes whole numbers"))
      << dialog->refusal_line->GetLabel();
}

TEST_F(ColorMapDialogTest, AComponentOf300FromAFileIsShownAsHeldAndKeptByAChange) {
  // Files still hold what they hold; the editor shows it and a change of
  // another member keeps it.
  gui::set_up_live_emitter([](standard_emitter& e) {
    e.color_fun = color_map({{0, {300, 0, 0, 255}}, {1, {0, 0, 255, 255}}});
  });
  dialog = open_dialog();
  EXPECT_EQ(shown_rows()[0], "0.00 :: (300 , 000 , 000, 255)");
  select(0);
  gui::send_text_enter(dialog->selected_fields.components[1], "9");
  EXPECT_EQ(shown_rows()[0], "0.00 :: (300 , 009 , 000, 255)");
  EXPECT_EQ(emitter->color_fun.packed_color_at(0).r, 44);
}

TEST_F(ColorMapDialogTest, EveryEditorShowsTheMapAfterAnEditInAnother) {
  ColorMapDialog* other = open_dialog();
  ASSERT_NE(other, dialog);
  add_point({"0.5", "0", "255", "0", "255"});
  EXPECT_EQ(shown_rows(other), (rows{first_row, second_row, green_row, last_row}));

  // The other editor's edit keeps the added point.
  gui::send_list_selection(other->box, 3);
  press(id_delete, other);
  EXPECT_EQ(emitter_rows(), (rows{first_row, second_row, green_row}));
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, green_row}));
  EXPECT_EQ(shown_rows(other), (rows{first_row, second_row, green_row}));
}

TEST_F(ColorMapDialogTest, FieldsAndRowsUseFullStopsUnderACommaLocale) {
  global_comma_locale comma;
  // A dialog opened under the comma locale, in place of the fixture's.
  dialog = open_dialog();
  EXPECT_EQ(texts(dialog->new_fields), zero_fields);
  select(1);
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.3", "255", "0", "255", "140"}));
  add_point({"0.25", "100", "0", "0", "0"});
  EXPECT_EQ(shown_rows()[1], "0.25 :: (100 , 000 , 000, 000)");
  EXPECT_EQ(emitter->color_fun.points()[1].key, 0.25f);
}

TEST_F(ColorMapDialogTest, ThePickerSetsRedGreenAndBlueAndAlphaStaysAsTyped) {
  const auto pick = [&](const ColorMapDialog::point_fields& row, const wxColour& colour) {
    row.picker->SetColour(colour);
    wxColourPickerEvent event(row.picker, row.picker->GetId(), colour);
    row.picker->ProcessWindowEvent(event);
  };
  // The new row: the fields and the new point take the colour; nothing is
  // added until the button.
  pick(dialog->new_fields, wxColour(10, 20, 30));
  EXPECT_EQ(texts(dialog->new_fields), (field_texts{"0.00", "10", "20", "30", "0"}));
  EXPECT_EQ(dialog->new_point.color.b, 30.0f);
  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));

  // The selected row: the point changes at once, keeping its alpha.
  select(1);
  EXPECT_EQ(dialog->selected_fields.picker->GetColour(), wxColour(255, 0, 255));
  pick(dialog->selected_fields, wxColour(1, 2, 3));
  const rows expected{first_row, "0.30 :: (001 , 002 , 003, 140)", last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
  EXPECT_EQ(dialog->box->GetSelection(), 1);
}

}  // namespace brismere
