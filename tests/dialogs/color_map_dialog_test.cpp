#include <array>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/my_frame.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/color_point_row_text.h"
#include "tests/dialogs/comma_locale.h"
#include "tests/dialogs/live_emitter_test.h"

namespace {

using rows = std::vector<std::string>;
using field_texts = std::array<std::string, 5>;  // key, r, g, b, a

const std::string first_row = "0.00 :: (255 , 255 , 255, 100)";
const std::string second_row = "0.30 :: (255 , 000 , 255, 140)";
const std::string last_row = "1.00 :: (000 , 000 , 255, 010)";
const std::string green_row = "0.50 :: (000 , 255 , 000, 255)";

enum control_id : int {
  id_list = 510,
  id_delete = 511,
  id_add = 512,
  id_change = 523,
};

class ColorMapDialogTest : public live_emitter_test {
 protected:
  void SetUp() override {
    live_emitter_test::SetUp();
    if (HasFatalFailure()) return;
    dialog = open_dialog();
    ASSERT_NE(dialog, nullptr);
  }

  static ColorMapDialog* open_dialog() {
    return open_from_menu<ColorMapDialog>(id_change_color_map);
  }

  rows shown_rows(ColorMapDialog* d = nullptr) const {
    d = d ? d : dialog;
    rows shown;
    for (unsigned i = 0; i < d->box->GetCount(); ++i) {
      shown.push_back(d->box->GetString(i).utf8_string());
    }
    return shown;
  }

  // The live emitter's map, as the list would show it.
  rows emitter_rows() const {
    rows shown;
    for (const color_point& p : emitter->color_fun.points()) {
      shown.push_back(color_point_row_text(p));
    }
    return shown;
  }

  static std::vector<wxTextCtrl*> fields_of(const ColorMapDialog::point_fields& row) {
    return {row.key, row.components[0], row.components[1], row.components[2], row.components[3]};
  }

  static field_texts texts(const ColorMapDialog::point_fields& row) {
    field_texts shown;
    const auto fields = fields_of(row);
    for (int i = 0; i < 5; ++i) shown[i] = text(fields[i]);
    return shown;
  }

  // Typing without Enter: nothing is committed yet.
  static void type(const ColorMapDialog::point_fields& row, const field_texts& typed) {
    const auto fields = fields_of(row);
    for (int i = 0; i < 5; ++i) fields[i]->ChangeValue(typed[i]);
  }

  void press(int id, ColorMapDialog* d = nullptr) {
    d = d ? d : dialog;
    auto* button = dynamic_cast<wxButton*>(d->FindWindow(id));
    ASSERT_NE(button, nullptr);
    gui::send_button(button);
  }

  void select(int row) { gui::send_list_selection(dialog->box, row); }

  void add_point(const field_texts& typed) {
    type(dialog->new_fields, typed);
    press(id_add);
  }

  ColorMapDialog* dialog = nullptr;
};

const field_texts zero_fields = {"0.00", "0", "0", "0", "0"};

}  // namespace

TEST_F(ColorMapDialogTest, OpensModelessListingTheEmitterPointsWithNothingSelected) {
  EXPECT_EQ(dialog->GetTitle(), "Edit Color Map");
  EXPECT_EQ(dialog->GetParent(), gui::main_frame());
  EXPECT_EQ(dialog->GetSize(), wxSize(400, 300));
  EXPECT_EQ(dialog->GetPosition(), wxPoint(0, 10));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsModal());
  EXPECT_EQ(dialog->emitter, emitter);
  EXPECT_EQ(dialog->box->target, &emitter->color_fun);

  EXPECT_EQ(shown_rows(), (rows{first_row, second_row, last_row}));
  EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(texts(dialog->new_fields), zero_fields);
  EXPECT_EQ(texts(dialog->selected_fields), zero_fields);
}

TEST_F(ColorMapDialogTest, ControlsSitWhereTheLayoutPutsThem) {
  EXPECT_EQ(dialog->FindWindow(id_list), dialog->box);
  EXPECT_EQ(dialog->box->GetPosition(), wxPoint(0, 10));
  EXPECT_EQ(dialog->box->GetSize(), wxSize(200, 100));
  EXPECT_FALSE(dialog->box->HasMultipleSelection());

  struct button_case {
    int id;
    const char* label;
    int y;
  };
  for (const button_case& b : {button_case{id_add, "Add Color Point", 10},
                               button_case{id_change, "Change Color Point", 40},
                               button_case{id_delete, "Delete Color Point", 70}}) {
    SCOPED_TRACE(b.label);
    wxWindow* button = dialog->FindWindow(b.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), b.label);
    EXPECT_EQ(button->GetPosition(), wxPoint(210, b.y));
    EXPECT_EQ(button->GetSize().x, 100);
  }

  struct row_case {
    const ColorMapDialog::point_fields& fields;
    color_point& point;
    const char* title;
    int y;
    int first_id;
  };
  const row_case row_cases[] = {
      {dialog->new_fields, dialog->new_point, "New Color Point Values", 120, 518},
      {dialog->selected_fields, dialog->selected_point, "Selected Color Point Values", 170, 513},
  };
  const char* labels[] = {"P:", "R:", "G:", "B:", "A:"};
  for (const row_case& r : row_cases) {
    SCOPED_TRACE(r.title);
    const auto fields = fields_of(r.fields);
    // The static box comes just before the row's first label.
    auto* frame = dynamic_cast<wxStaticBox*>(fields[0]->GetPrevSibling()->GetPrevSibling());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetLabel(), r.title);
    EXPECT_EQ(frame->GetPosition(), wxPoint(0, r.y));
    EXPECT_EQ(frame->GetSize(), wxSize(300, 40));
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(labels[i]);
      EXPECT_EQ(fields[i]->GetId(), r.first_id + i);
      EXPECT_EQ(dialog->FindWindow(r.first_id + i), fields[i]);
      EXPECT_EQ(fields[i]->GetPosition(), wxPoint(15 + 60 * i, r.y + 15));
      EXPECT_EQ(fields[i]->GetSize().x, 40);
      EXPECT_TRUE(fields[i]->HasFlag(wxTE_PROCESS_ENTER));
      auto* label = dynamic_cast<wxStaticText*>(fields[i]->GetPrevSibling());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->GetLabel(), labels[i]);
      EXPECT_EQ(label->GetPosition(), wxPoint(3 + 60 * i, r.y + 19));
    }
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

TEST_F(ColorMapDialogTest, KeysOutsideZeroToOneAreClampedByTheMap) {
  add_point({"1.5", "1", "2", "3", "4"});
  EXPECT_EQ(shown_rows(),
            (rows{first_row, second_row, last_row, "1.00 :: (001 , 002 , 003, 004)"}));

  add_point({"-0.5", "9", "8", "7", "6"});
  const rows expected{"0.00 :: (009 , 008 , 007, 006)", first_row, second_row, last_row,
                      "1.00 :: (001 , 002 , 003, 004)"};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
  // Both first points sit at key 0, and the map takes the later one there.
  const packed_color at_zero = emitter->color_fun.packed_color_at(0.0f);
  EXPECT_EQ((std::array<int, 4>{at_zero.r, at_zero.g, at_zero.b, at_zero.a}),
            (std::array<int, 4>{255, 255, 255, 100}));
}

TEST_F(ColorMapDialogTest, DeletingTheFirstRowMovesTheNextPointToKeyZero) {
  select(0);
  press(id_delete);
  const rows expected{"0.00 :: (255 , 000 , 255, 140)", last_row};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
  EXPECT_EQ(dialog->box->GetSelection(), wxNOT_FOUND);
}

TEST_F(ColorMapDialogTest, AChangeThatMovesThePointLeavesItsRowSelectedShowingTheNextPoint) {
  add_point({"0.5", "0", "255", "0", "255"});
  select(1);
  dialog->selected_fields.key->ChangeValue("0.7");
  gui::send_text_enter(dialog->selected_fields.key, "0.7");

  const std::string moved = "0.70 :: (255 , 000 , 255, 140)";
  EXPECT_EQ(shown_rows(), (rows{first_row, green_row, moved, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());
  EXPECT_EQ(dialog->box->GetSelection(), 1);
  // Re-selecting from code sends no selection event: the fields keep the edit.
  EXPECT_EQ(texts(dialog->selected_fields), (field_texts{"0.7", "255", "0", "255", "140"}));

  // Change again at once: the edited values go over the point now in row 1.
  press(id_change);
  EXPECT_EQ(shown_rows(), (rows{first_row, moved, moved, last_row}));
  EXPECT_EQ(emitter_rows(), shown_rows());
  EXPECT_EQ(dialog->box->GetSelection(), 1);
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

TEST_F(ColorMapDialogTest, DeletingTheLastPointLeavesTheWhiteFallback) {
  for (int left = 3; left > 0; --left) {
    select(0);
    press(id_delete);
  }
  const rows expected{"0.00 :: (255 , 255 , 255, 255)"};
  EXPECT_EQ(shown_rows(), expected);
  EXPECT_EQ(emitter_rows(), expected);
}

TEST_F(ColorMapDialogTest, AComponentOf300IsShownAsTypedAndWrapsWhenPacked) {
  add_point({"0.5", "300", "-5", "0", "255"});
  EXPECT_EQ(shown_rows()[2], "0.50 :: (300 , -05 , 000, 255)");
  const packed_color at_half = emitter->color_fun.packed_color_at(0.5f);
  EXPECT_EQ(at_half.r, 44);
  EXPECT_EQ(at_half.g, 251);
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
  add_point({"0.25", "1000", "0", "0", "0"});
  EXPECT_EQ(shown_rows()[1], "0.25 :: (1000 , 000 , 000, 000)");
  EXPECT_EQ(emitter->color_fun.points()[1].key, 0.25f);
}
