/*
 * Puts a check box before a second number field and decides whether that field's value shows. The
 * box is on when the follower has a value or opened_ is set, which OnToggle() does from the user's
 * click. show() then brings the box, the field and the layout into line.
 */
#include "inspector/range_toggle.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "document/edit_session.h"
#include "inspector/setting_edit.h"

namespace brismere {

namespace {

wxString toggle_hint(const setting_row& follower) {
  const char* what = follower.follow_factor == 1.0
                         ? "On: each particle takes a value between the two. "
                         : "On: the rate is given per second. ";
  return wxString::FromUTF8(what) + wxString::FromUTF8(follower.hint);
}

}  // namespace

range_toggle::range_toggle(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& follower,
                           field_context context, std::function<void()> relayout)
    : follower_(follower),
      context_(context),
      relayout_(std::move(relayout)),
      toggle_(new wxCheckBox(parent, wxID_ANY, wxEmptyString)) {
  toggle_->SetToolTip(toggle_hint(follower));
  toggle_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnToggle(); });
  // toggle_ is handed over as the lead that goes before the label, so it must be created first.
  follower_field_ = std::make_unique<number_field>(parent, rows, follower, context,
                                                   relayout_, toggle_);
  show(context_.session.emitter());
}

void range_toggle::show(const emitter_settings& settings) {
  const bool on = opened_ || follower_.get(settings).has_value();
  toggle_->SetValue(on);
  follower_field_->show(settings);
  // Without this return, each settings change would lay the panel out again.
  if (follower_field_->text()->IsShown() == on) return;
  follower_field_->show_value(on);
  if (relayout_) relayout_();
}

void range_toggle::OnToggle() {
  opened_ = toggle_->GetValue();
  // Turning on edits nothing; the follower stays unset until it is given a value.
  if (!opened_) edit_setting(context_.session, follower_, std::nullopt);
  show(context_.session.emitter());
}

}  // namespace brismere
