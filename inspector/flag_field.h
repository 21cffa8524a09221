#pragma once

#include "inspector/inspector_field.h"

class wxCheckBox;
class wxFlexGridSizer;
class wxWindow;

namespace brismere {

// A setting that is on or off, as a check box; one row of its group's grid.
class flag_field : public inspector_field {
 public:
  flag_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
             field_context context);

  void show(const emitter_settings& settings) override;

  wxCheckBox* check_box() const { return check_box_; }

 private:
  const setting_row& row_;
  field_context context_;
  wxCheckBox* check_box_;
};

}  // namespace brismere
