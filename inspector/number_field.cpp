/*
 * Keeps a text field, a draggable label and a unit in step with one numeric setting. Accepted
 * text, drags and wheel turns change the setting through edit_setting, and show() brings the value
 * in force back into the controls. The text control's modified flag links the two directions:
 * while it is set, show() leaves the text alone, so code that replaces a typed text clears the
 * flag first. A drag runs begin_drag, drag_to and end_drag, with the session's gesture open from
 * the first to the last.
 */
#include "inspector/number_field.h"

#include <algorithm>

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogs/editor_window.h"
#include "document/edit_session.h"
#include "inspector/setting_edit.h"
#include "inspector/silence_note.h"
#include "runtime/setting_text.h"

namespace brismere {

namespace {

// Joins the unit, the seconds in brackets and the silence note; an empty seconds text or note adds
// no punctuation. show_unit breaks lines at the same ", " that is put before the note, so the two
// must change together.
wxString unit_text(const setting_row& row, const emitter_settings& settings) {
  std::string text = unit_label(row);
  const std::optional<double> value = value_in_force(row, settings);
  const std::string seconds = value ? seconds_text(row, *value) : "";
  if (!seconds.empty()) text += " (" + seconds + ")";
  const std::string note = silence_note(row, settings);
  if (!note.empty()) text += (text.empty() ? "" : ", ") + note;
  return wxString::FromUTF8(text);
}

wxString hint_of(const setting_row& row) { return wxString::FromUTF8(row.hint); }

}  // namespace

// settings_ is bound through context_, so context_ must stay declared ahead of it in the class.
number_field::number_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                           field_context context, std::function<void()> relayout,
                           wxWindow* lead)
    : row_(row),
      context_(std::move(context)),
      relayout_(std::move(relayout)),
      settings_(context_.session.emitter()),
      label_(new drag_label(parent, wxString::FromUTF8(row.label),
                            {[this](step_pace pace) { begin_drag(pace); },
                             [this](int pixels, step_pace pace) { drag_to(pixels, pace); },
                             [this] { end_drag(); }})),
      text_(new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                           wxTE_PROCESS_ENTER)),
      unit_(new wxStaticText(parent, wxID_ANY, wxEmptyString)) {
  label_->SetToolTip(hint_of(row) + "\nDrag sideways to change it (Shift: finer, Ctrl: coarser).");
  text_->SetToolTip(hint_of(row));
  // A setting that may be left unset (the seed) says so while it is.
  text_->SetHint("not set");
  unit_->SetToolTip(hint_of(row));
  fit_field_to(text_, 50, "-000.000");
  commit_on_focus_loss(text_);
  text_->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { commit(); });
  text_->Bind(wxEVT_KEY_DOWN, &number_field::OnKeyDown, this);
  text_->Bind(wxEVT_MOUSEWHEEL, &number_field::OnWheel, this);
  if (lead) {
    // The toggle shares the label's cell, so the row still adds three cells and the grid's columns
    // stay in step.
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(lead, wxSizerFlags().CenterVertical());
    cell->Add(label_, wxSizerFlags().CenterVertical());
    rows.Add(cell, wxSizerFlags().CenterVertical());
  } else {
    rows.Add(label_, wxSizerFlags().CenterVertical());
  }
  rows.Add(text_, wxSizerFlags().Expand());
  rows.Add(unit_, wxSizerFlags().CenterVertical());
  show(settings_);
}

double number_field::shown_in_force() const {
  const std::optional<double> value = value_in_force(row_, settings_);
  return value ? shown_value(row_, *value) : 0.0;
}

void number_field::show(const emitter_settings& settings) {
  // The unit is refreshed even while a text is being typed; only the text waits for the modified
  // flag to clear.
  const wxString unit = unit_text(row_, settings);
  if (unit != unit_shown_) show_unit(unit);
  if (text_->IsModified()) return;
  const std::optional<double> value = value_in_force(row_, settings);
  const std::string text = value ? setting_text(row_, *value) : "";
  // A committed "0.50" stays as typed while it reads as the value in force.
  const typed_setting shown = value_from_text(row_, text_->GetValue().utf8_string());
  if (shown.value == value && !text_->IsEmpty()) return;
  text_->ChangeValue(wxString::FromUTF8(text));
  text_->DiscardEdits();
}

void number_field::show_unit(const wxString& unit) {
  unit_shown_ = unit;
  const int height = unit_->GetBestSize().y;
  // The units' column is as wide as the widest unit alone (the panel sets
  // it as the cell's least width): a note goes on a line of its own under
  // the unit instead of past the panel's edge, and a line still too wide
  // wraps between its words.
  const int column = unit_->GetMinSize().x;
  wxString lines = unit;
  // With a column set, "a, b" becomes two lines only if it is wider than the column. Before the
  // panel sets a least width this is -1, and the text is neither split nor wrapped.
  if (column > 0 && unit_->GetTextExtent(unit).x > column) lines.Replace(", ", ",\n");
  unit_->SetLabel(lines);
  if (column > 0) unit_->Wrap(column);
  // A new text of the same height needs no new layout, so relayout_ is left alone then.
  if (unit_->GetBestSize().y != height && relayout_) relayout_();
}

void number_field::show_value(bool shown) {
  text_->Show(shown);
  unit_->Show(shown);
}

// The modified flag is cleared before the edit, because show() would otherwise skip the text when
// the change is announced.
void number_field::commit() {
  const typed_setting typed = value_from_text(row_, text_->GetValue().utf8_string());
  text_->DiscardEdits();
  if (!typed.value) {
    refuse(typed.refusal);
    return;
  }
  text_->SetToolTip(hint_of(row_));
  edit_setting(context_.session, row_, typed.value);
}

// The reason stays in the tooltip until a later commit succeeds or Escape is pressed.
void number_field::refuse(const std::string& refusal) {
  revert();
  const wxString why = wxString::FromUTF8(refusal);
  text_->SetToolTip(hint_of(row_) + "\n\n" + why);
  if (context_.tell) context_.tell(why);
}

// Replaces whatever was typed with the value in force, or with an empty text if there is none. The
// session is not touched.
void number_field::revert() {
  text_->DiscardEdits();
  const std::optional<double> value = value_in_force(row_, settings_);
  text_->ChangeValue(value ? wxString::FromUTF8(setting_text(row_, *value)) : wxString());
  text_->DiscardEdits();
}

void number_field::begin_drag(step_pace pace) {
  // The drag wins over a text half typed.
  revert();
  drag_origin_ = shown_in_force();
  drag_origin_pixels_ = 0;
  drag_pace_ = pace;
  drag_step_ = step_size(row_, drag_origin_, pace);
  context_.session.begin_gesture();
}

void number_field::drag_to(int pixels, step_pace pace) {
  if (pace != drag_pace_) {
    // Shift or Ctrl pressed or let go: the drag goes on from here at the
    // new pace, without a jump.
    drag_origin_ = shown_in_force();
    // If the pace changes at 40 pixels, the origin moves there, so at 45 pixels stepped_value
    // counts 5 steps of the new size from the value reached.
    drag_origin_pixels_ = pixels;
    drag_pace_ = pace;
    drag_step_ = step_size(row_, drag_origin_, pace);
  }
  // Counted from the origin with a fixed step, not from the last value, so moving back to the
  // origin gives a count of 0 again.
  const double value = stepped_value(row_, drag_origin_, drag_step_, pixels - drag_origin_pixels_);
  edit_setting(context_.session, row_, value);
}

void number_field::end_drag() { context_.session.end_gesture(); }

// Other keys are skipped on to the text control, which needs them for typing; Escape stops here.
void number_field::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() != WXK_ESCAPE) {
    event.Skip();
    return;
  }
  revert();
  text_->SetToolTip(hint_of(row_));
}

void number_field::OnWheel(wxMouseEvent& event) {
  // Without the focus the wheel scrolls the panel, as everywhere else.
  if (!text_->HasFocus() || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
    event.Skip();
    return;
  }
  const step_pace pace = event.ShiftDown()    ? step_pace::fine
                         : event.ControlDown() ? step_pace::coarse
                                               : step_pace::normal;
  const double shown = shown_in_force();
  // The division drops part notches: a rotation of 240 at a delta of 120 gives 2, and 60 gives 0,
  // which changes nothing. A delta of 0 counts as 1 to avoid dividing by zero.
  const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
  if (notches == 0) return;
  // Clears the modified flag, which would keep show() from writing the stepped value.
  revert();
  edit_setting(context_.session, row_,
               stepped_value(row_, shown, step_size(row_, shown, pace), notches));
}

}  // namespace brismere
