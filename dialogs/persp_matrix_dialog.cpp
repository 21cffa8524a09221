/*
 * Offers the zoom presets in one choice control and keeps it in step with the session. A pick goes
 * through session->edit into the emitter's zoom, and the session's change signal brings it back to
 * show_current_settings. That selects by code, which sends no choice event, so the round trip ends
 * there.
 */
#include "dialogs/persp_matrix_dialog.h"

#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/sizer.h>

#include "dialogs/editor_window.h"

#include "dialogs/undo_keys.h"
#include "document/edit_session.h"
#include "render/zoom_presets.h"

namespace brismere {

namespace {
constexpr int id_aspect_choice = 504;
}

wxBEGIN_EVENT_TABLE(PerspMatrixDialog, wxDialog)
  EVT_CHOICE(id_aspect_choice, PerspMatrixDialog::OnAspectChoice)
wxEND_EVENT_TABLE()

PerspMatrixDialog::PerspMatrixDialog(wxWindow* parent, edit_session* session)
    : wxDialog(parent, wxID_ANY, "Change Persp Matrix", wxDefaultPosition, wxSize(150, 100),
               wxDEFAULT_DIALOG_STYLE, wxDialogNameStr),
      session(session) {
  wxArrayString labels;
  for (const zoom_preset& preset : zoom_presets) labels.Add(preset.name);
  auto* choice = new wxChoice(this, id_aspect_choice, wxDefaultPosition, wxDefaultSize, labels, 0,
                              wxDefaultValidator, wxChoiceNameStr);
  // The -1 height never exceeds the control's own best height, so only the width has a floor.
  grow_to_at_least(choice, wxSize(100, -1));
  choice->SetToolTip(
      "zoom of the view: 8x6 shows 8 x 6 view units, 4x3 the middle half at twice the size");
  auto* layout = new wxBoxSizer(wxVERTICAL);
  layout->Add(choice, wxSizerFlags().Border(wxALL, 6));
  // The choice must exist by now, since it is looked up by its id.
  show_current_settings();
  settings_followed_ = session->on_change([this] { show_current_settings(); });
  forward_undo_keys(*this, [this] { show_current_settings(); });
  show_editor(this, layout, wxSize(150, 100));
}

void PerspMatrixDialog::show_current_settings() {
  // A zoom between the presets (the mouse wheel's) selects neither.
  static_cast<wxChoice*>(FindWindow(id_aspect_choice))
      ->SetSelection(zoom_preset_index(session->emitter().zoom));
}

void PerspMatrixDialog::OnAspectChoice(wxCommandEvent& event) {
  // The main window follows the session and sets the view's projection.
  const int chosen = event.GetInt();
  // Guards the array index below against a negative or too large selection.
  if (chosen < 0 || chosen >= int(zoom_presets.size())) return;
  // `chosen` is captured by value, so the edit does not depend on this event or on the control.
  session->edit("Change Perspective Matrix", [chosen](standard_emitter& emitter) {
    emitter.zoom = zoom_presets[std::size_t(chosen)].view_width;
  });
}

}  // namespace brismere
