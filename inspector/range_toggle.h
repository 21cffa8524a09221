#pragma once

#include <functional>
#include <memory>

#include "inspector/inspector_field.h"
#include "inspector/number_field.h"

class wxCheckBox;
class wxFlexGridSizer;
class wxWindow;

namespace brismere {

// The toggle under a number whose setting another follows (a range's first
// end, or the per-step emit rate that the per-second rate follows), before
// the follower's label: on, the follower gets a field of its own beside it;
// off, the follower is cleared and stands at the number again. A follower that has a value of
// its own turns the toggle on wherever that came from (a file, an undo).
class range_toggle : public inspector_field {
 public:
  // Adds the follower's row, the toggle first. `relayout` is called when its
  // field shows or hides or its unit takes more or fewer lines.
  range_toggle(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& follower,
               field_context context, std::function<void()> relayout);

  void show(const emitter_settings& settings) override;

  wxCheckBox* toggle() const { return toggle_; }
  number_field& follower() { return *follower_field_; }

 private:
  void OnToggle();

  const setting_row& follower_;
  field_context context_;
  std::function<void()> relayout_;
  wxCheckBox* toggle_;
  std::unique_ptr<number_field> follower_field_;
  // Turned on by the user while the follower has no value of its own yet.
  bool opened_ = false;
};

}  // namespace brismere
