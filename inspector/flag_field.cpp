/*
 * Ties a check box to an on-or-off setting in both directions: a click writes 1.0 or 0.0 through
 * edit_setting, and show() sets the box from the settings it is given.
 */
#include "inspector/flag_field.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "document/edit_session.h"
#include "inspector/setting_edit.h"

namespace brismere {

flag_field::flag_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                       field_context context)
    : row_(row),
      context_(context),
      check_box_(new wxCheckBox(parent, wxID_ANY, wxString::FromUTF8(row.label))) {
  check_box_->SetToolTip(wxString::FromUTF8(row.hint));
  check_box_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    edit_setting(context_.session, row_, event.IsChecked() ? 1.0 : 0.0);
  });
  // The box carries its own label, across the label and field columns.
  rows.AddSpacer(0);
  rows.Add(check_box_, wxSizerFlags().CenterVertical());
  rows.AddSpacer(0);
  show(context_.session.emitter());
}

void flag_field::show(const emitter_settings& settings) {
  const std::optional<double> on = row_.get(settings);
  // A setting without a value shows as off. SetValue sends no checkbox event, so showing a setting
  // does not edit it again.
  check_box_->SetValue(on && *on != 0);
}

}  // namespace brismere
