#include "inspector/choice_field.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "document/edit_session.h"
#include "inspector/setting_edit.h"

namespace brismere {

choice_field::choice_field(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                           field_context context)
    : row_(row), context_(context), choice_(new wxChoice(parent, wxID_ANY)) {
  for (const char* name : row.choices) choice_->Append(wxString::FromUTF8(name));
  const wxString hint = wxString::FromUTF8(row.hint);
  auto* label = new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(row.label));
  label->SetToolTip(hint);
  choice_->SetToolTip(hint);
  choice_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
    edit_setting(context_.session, row_, double(event.GetInt()));
  });
  // The toolkit's list turns to its next name under the wheel: scrolling
  // the panel past it would change the effect. Without the focus the wheel
  // scrolls the panel instead. GTK scrolls a panel itself, for the wheel
  // turned over the panel's own window only, and never sees an event handed
  // on to it: the panel is scrolled here, by its lines.
  choice_->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
    if (choice_->HasFocus()) {
      event.Skip();
      return;
    }
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
    for (wxWindow* up = choice_->GetParent(); up; up = up->GetParent()) {
      if (auto* scrolled = dynamic_cast<wxScrolledWindow*>(up)) {
        const int notches = event.GetWheelRotation() / std::max(1, event.GetWheelDelta());
        const wxPoint top = scrolled->GetViewStart();
        scrolled->Scroll(top.x, std::max(0, top.y - notches * event.GetLinesPerAction()));
        return;
      }
    }
  });
  rows.Add(label, wxSizerFlags().CenterVertical());
  rows.Add(choice_, wxSizerFlags().Expand());
  rows.AddSpacer(0);
  show(context_.session.emitter());
}

void choice_field::show(const emitter_settings& settings) {
  const std::optional<double> index = row_.get(settings);
  const int shown = index ? int(*index) : 0;
  if (choice_->GetSelection() != shown) choice_->SetSelection(shown);
}

}  // namespace brismere
