#pragma once

#include <functional>

#include <wx/string.h>

#include "inspector/drag_label.h"
#include "inspector/inspector_field.h"

class wxFlexGridSizer;
class wxKeyEvent;
class wxMouseEvent;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

namespace brismere {

// A number setting's field, one row of its group's grid: the label, which
// drags the value (after `lead`, a toggle, when given); the text, which
// takes a value typed exactly (committed by Enter or by leaving the field,
// taken back by Escape, stepped by the wheel while it has the focus); and
// the unit, with the seconds for steps, which wraps under itself where it
// is wider than the units' column. A refused text puts the value in
// force back and says why in the field's tooltip and the status line. A
// whole drag is one undo step.
class number_field : public inspector_field {
 public:
  // Adds the row's three cells to `rows`. `relayout` is called when the
  // unit takes more or fewer lines.
  number_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
               field_context context, std::function<void()> relayout,
               wxWindow* lead = nullptr);

  void show(const emitter_settings& settings) override;

  // Shows or hides the value and its unit (a range's second end while the
  // range is off); the label stays.
  void show_value(bool shown);

  const setting_row& row() const { return row_; }
  wxTextCtrl* text() const { return text_; }
  drag_label* label() const { return label_; }

 private:
  // The value in force in the unit shown; 0 for a setting with none (an
  // absent seed), which a drag or the wheel starts from.
  double shown_in_force() const;
  void show_unit(const wxString& unit);
  void commit();
  void revert();
  void refuse(const std::string& refusal);
  void begin_drag(step_pace pace);
  void drag_to(int pixels, step_pace pace);
  void end_drag();
  void OnKeyDown(wxKeyEvent& event);
  void OnWheel(wxMouseEvent& event);

  const setting_row& row_;
  field_context context_;
  std::function<void()> relayout_;
  const emitter_settings& settings_;
  drag_label* label_;
  wxTextCtrl* text_;
  wxStaticText* unit_;
  // The unit's text unwrapped.
  wxString unit_shown_;

  // The drag in progress: where it measures from, and its step.
  double drag_origin_ = 0;
  int drag_origin_pixels_ = 0;
  step_pace drag_pace_ = step_pace::normal;
  double drag_step_ = 1;
};

}  // namespace brismere
