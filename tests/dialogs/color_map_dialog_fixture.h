#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/button.h>

#include "app/my_frame.h"
#include "dialogs/color_map_dialog.h"
#include "dialogs/color_point_row_text.h"
#include "tests/dialogs/live_emitter_test.h"

namespace brismere {

// A colour map editor opened from the menu on the running emitter, with
// helpers to read its rows and fields and to type and press as a user does.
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

class color_map_dialog_test : public live_emitter_test {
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

}  // namespace brismere
