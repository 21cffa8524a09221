#pragma once

#include "inspector/inspector_field.h"

class wxChoice;
class wxFlexGridSizer;
class wxWindow;

namespace brismere {

// A setting that is one of a few names ("point", "line", ...), chosen from a
// list; one row of its group's grid.
class choice_field : public inspector_field {
 public:
  choice_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
               field_context context);

  void show(const emitter_settings& settings) override;

  wxChoice* choice() const { return choice_; }

 private:
  const setting_row& row_;
  field_context context_;
  wxChoice* choice_;
};

}  // namespace brismere
