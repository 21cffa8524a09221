/*
 * Builds the frame export form, keeps its controls in step with one another and turns them into a
 * frame_export_settings. The controls are the only store of the choices: settings() reads them
 * afresh on each call, and both the warnings and the final check work from that reading. A change
 * of check box or kind of output leads to EnableDependents, which ends in ShowWarnings; the number
 * fields go straight to ShowWarnings. OnOk holds the export back until settings_fault has nothing
 * to report.
 */
#include "dialogs/export_frames_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "frames/sheet_layout.h"
#include "render/zoom_presets.h"

namespace brismere {

namespace {

// Both bounds can be entered, so `lowest` decides whether zero is a choice: warm-up steps start at
// 0, while frames, sizes and columns start at 1.
wxSpinCtrl* number_field(wxWindow* parent, int lowest, int highest, int value) {
  auto* field = new wxSpinCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, lowest, highest, value);
  return field;
}

// The zoom choice's entries: the effect's own zoom, each preset, then the
// fit to the effect.
int zoom_entry(const frame_zoom& zoom) {
  // The fit comes after the presets. With two presets, entry 0 is the effect's own zoom, 1 and 2
  // are the presets and 3 is the fit. The constructor must add the labels in this same order.
  if (zoom.how == frame_zoom::kind::fit) return int(zoom_presets.size()) + 1;
  if (zoom.how == frame_zoom::kind::width) {
    // A negative index means that no preset has this width. Such a width ends up at entry 0, as
    // the list has no entry for it.
    const int preset = zoom_preset_index(float(zoom.width));
    if (preset >= 0) return preset + 1;
  }
  return 0;
}

// The inverse of zoom_entry, with the same numbering. Entry 0, and the -1 of a choice with nothing
// selected, give a default frame_zoom.
frame_zoom zoom_of_entry(int entry) {
  if (entry >= 1 && entry <= int(zoom_presets.size()))
    return {frame_zoom::kind::width, zoom_presets[std::size_t(entry - 1)].view_width};
  if (entry == int(zoom_presets.size()) + 1) return {frame_zoom::kind::fit};
  return {};
}

}  // namespace

ExportFramesDialog::ExportFramesDialog(wxWindow* parent, const frame_export_settings& initial,
                                       std::int32_t longest_lifespan)
    : wxDialog(parent, wxID_ANY, "Export Frames", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      longest_lifespan_(longest_lifespan) {
  using limits = frame_export_limits;
  // wxRB_GROUP starts a group that the next two radio buttons join, so choosing one of the three
  // clears the others.
  sheet_choice = new wxRadioButton(this, wxID_ANY, "Sprite &sheet (PNG and JSON atlas)",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  sequence_choice = new wxRadioButton(this, wxID_ANY, "Se&quence of PNG files in a folder");
  gif_choice = new wxRadioButton(this, wxID_ANY, "Animated &GIF that plays over and over");
  (initial.output == frame_output::sheet      ? sheet_choice
   : initial.output == frame_output::sequence ? sequence_choice
                                              : gif_choice)
      ->SetValue(true);
  path_field = new wxTextCtrl(this, wxID_ANY);
  // The path goes in through the file name conversion and comes out through fn_str in settings(),
  // so names outside ASCII survive the round trip.
  path_field->ChangeValue(wxString(initial.path.c_str(), wxConvFile));
  path_field->SetMinSize(wxSize(FromDIP(320), -1));
  browse_button = new wxButton(this, wxID_ANY, wxString::FromUTF8("&Browse\u2026"));

  frames_field = number_field(this, 1, limits::most_frames, initial.frames);
  every_field = number_field(this, 1, limits::most_steps, initial.every);
  warmup_lifespan_box = new wxCheckBox(this, wxID_ANY, "The effect's longest &lifespan");
  // Settings without a warm-up count mean the longest lifespan: the box is ticked then, and the
  // field gets 0 merely as filler.
  warmup_lifespan_box->SetValue(!initial.warmup);
  warmup_field = number_field(this, 0, limits::most_steps, initial.warmup.value_or(0));
  width_field = number_field(this, 1, limits::widest_frame, initial.width);
  height_field = number_field(this, 1, limits::widest_frame, initial.height);
  wxArrayString zooms;
  zooms.Add("The effect's own");
  for (const zoom_preset& preset : zoom_presets) zooms.Add(preset.name);
  zooms.Add("Fit to the effect");
  zoom_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, zooms);
  zoom_choice->SetSelection(zoom_entry(initial.zoom));
  zoom_choice->SetToolTip(
      "What the frames show: the view the effect is designed at, a named zoom, or the smallest "
      "view that holds every particle of the frames.");
  transparent_box = new wxCheckBox(this, wxID_ANY, "&Transparent");
  transparent_box->SetValue(initial.background.transparent);
  colour_picker = new wxColourPickerCtrl(
      this, wxID_ANY,
      wxColour(initial.background.red, initial.background.green, initial.background.blue));
  // Zero columns means automatic, but the field's range starts at 1, so 1 goes in first.
  // ShowWarnings puts the computed count there before the constructor ends.
  columns_field = number_field(this, 1, limits::most_frames,
                               initial.columns > 0 ? initial.columns : 1);
  columns_field->SetToolTip("Frames in a row of the sheet.");
  columns_automatic_box = new wxCheckBox(this, wxID_ANY, "&Automatic");
  columns_automatic_box->SetValue(initial.columns == 0);
  columns_automatic_box->SetToolTip("As many columns as make the sheet about square.");
  loop_box = new wxCheckBox(this, wxID_ANY, "Seamless l&oop");
  loop_box->SetValue(initial.loop);
  loop_box->SetToolTip(
      "The last frame runs straight into the first, as the running effect would go on: "
      "particles born near the end carry over into the first frames.");

  auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(8, 6)));
  grid->AddGrowableCol(1);
  auto row = [&](const wxString& label, wxSizer* controls) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(controls, 1, wxEXPAND);
  };
  // Only the path field takes up the spare width of its row. It is recognised by its pointer, so
  // it must be created before the rows are built.
  auto line = [&](std::initializer_list<wxWindow*> windows) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    for (wxWindow* window : windows)
      sizer->Add(window, window == path_field ? 1 : 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                 FromDIP(6));
    return sizer;
  };
  auto* outputs = new wxBoxSizer(wxVERTICAL);
  outputs->Add(sheet_choice);
  outputs->Add(sequence_choice, 0, wxTOP, FromDIP(2));
  outputs->Add(gif_choice, 0, wxTOP, FromDIP(2));
  row("Export as:", outputs);
  row("&Save to:", line({path_field, browse_button}));
  row("&Frames:", line({frames_field}));
  row("Steps &between frames:", line({every_field}));
  row("&Warm-up steps:", line({warmup_field, warmup_lifespan_box}));
  row("Frame si&ze:", line({width_field, new wxStaticText(this, wxID_ANY, "x"), height_field}));
  row("&Zoom:", line({zoom_choice}));
  row("Bac&kground:", line({colour_picker, transparent_box}));
  row("&Columns:", line({columns_field, columns_automatic_box}));
  row("Repeat:", line({loop_box}));

  auto* buttons = new wxStdDialogButtonSizer;
  auto* ok = new wxButton(this, wxID_OK, "&Export");
  ok->SetDefault();
  buttons->AddButton(ok);
  buttons->AddButton(new wxButton(this, wxID_CANCEL));
  buttons->Realize();

  sheet_warning = new wxStaticText(this, wxID_ANY, wxEmptyString);
  loop_warning = new wxStaticText(this, wxID_ANY, wxEmptyString);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 1, wxEXPAND | wxALL, FromDIP(12));
  top->Add(sheet_warning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  top->Add(loop_warning, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  // Hidden windows take no room in a sizer, so the first fit leaves no gap for the warnings.
  // ShowWarning brings a line back and refits the dialog when there is something to say.
  sheet_warning->Hide();
  loop_warning->Hide();
  SetSizerAndFit(top);

  browse_button->Bind(wxEVT_BUTTON, &ExportFramesDialog::OnBrowse, this);
  // Bound to the button itself, OnOk sees the click before the dialog's standard wxID_OK handling
  // and can stop it by not skipping the event.
  ok->Bind(wxEVT_BUTTON, &ExportFramesDialog::OnOk, this);
  warmup_lifespan_box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableDependents(); });
  transparent_box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableDependents(); });
  columns_automatic_box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EnableDependents(); });
  sheet_choice->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnOutputChosen(); });
  sequence_choice->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnOutputChosen(); });
  gif_choice->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnOutputChosen(); });
  // SetValue sends no check box event, so EnableDependents has to be called here to disable the
  // warm-up field. Unticking the loop leaves the lifespan box as it is.
  loop_box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
    // What plays over and over starts from the steady state.
    if (loop_box->GetValue()) warmup_lifespan_box->SetValue(true);
    EnableDependents();
  });
  // Typing changes the text before the value; both may change the sheet or
  // the loop.
  for (wxSpinCtrl* field :
       {frames_field, every_field, width_field, height_field, columns_field}) {
    field->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { ShowWarnings(); });
    field->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowWarnings(); });
  }
  // This needs the sizer set above, because ShowWarning reads GetSizer(), and it comes before the
  // centring because a warning can change the dialog's size.
  EnableDependents();
  CentreOnParent();
}

// Whether a control is disabled plays no part here. The warm-up and column numbers give way to
// their ticked boxes, and transparency gives way to the GIF choice.
frame_export_settings ExportFramesDialog::settings() const {
  frame_export_settings s;
  s.output = sheet_choice->GetValue()      ? frame_output::sheet
             : sequence_choice->GetValue() ? frame_output::sequence
                                           : frame_output::gif;
  s.path = std::string(path_field->GetValue().fn_str());
  s.frames = frames_field->GetValue();
  s.every = every_field->GetValue();
  if (warmup_lifespan_box->GetValue())
    s.warmup.reset();
  else
    s.warmup = warmup_field->GetValue();
  s.width = width_field->GetValue();
  s.height = height_field->GetValue();
  s.zoom = zoom_of_entry(zoom_choice->GetSelection());
  const wxColour colour = colour_picker->GetColour();
  // A GIF is always drawn over the colour.
  s.background = {colour.Red(), colour.Green(), colour.Blue(),
                  transparent_box->GetValue() && s.output != frame_output::gif};
  // 0 stands for automatic, as in the constructor, even though the field itself then holds the
  // computed count.
  s.columns = columns_automatic_box->GetValue() ? 0 : columns_field->GetValue();
  s.loop = loop_box->GetValue();
  return s;
}

// Works out each enabled state from the controls instead of toggling it, so it can be called after
// any change and any number of times.
void ExportFramesDialog::EnableDependents() {
  warmup_field->Enable(!warmup_lifespan_box->GetValue());
  transparent_box->Enable(!gif_choice->GetValue());
  // settings() has already dropped transparency for a GIF, so the colour stays open to choice
  // there even with the Transparent box ticked. For a sheet or a sequence, a ticked box disables
  // the picker.
  colour_picker->Enable(!settings().background.transparent);
  columns_automatic_box->Enable(sheet_choice->GetValue());
  columns_field->Enable(sheet_choice->GetValue() && !columns_automatic_box->GetValue());
  ShowWarnings();
}

void ExportFramesDialog::OnOutputChosen() {
  // A file's name follows the kind of file chosen.
  wxFileName file(path_field->GetValue());
  // Only the two known endings are swapped: "frames.png" becomes "frames.gif" for a GIF and the
  // reverse for a sheet, in upper case too. Another extension, or none, is kept, and choosing a
  // sequence changes no extension.
  const wxString extension = file.GetExt().Lower();
  if (gif_choice->GetValue() && extension == "png") file.SetExt("gif");
  if (sheet_choice->GetValue() && extension == "gif") file.SetExt("png");
  path_field->ChangeValue(file.GetFullPath());
  // As with the loop box, the lifespan warm-up is only preset here; the user can untick it
  // afterwards.
  if (gif_choice->GetValue()) warmup_lifespan_box->SetValue(true);
  EnableDependents();
}

// Makes a sentence of a bare phrase: "too wide" is shown as "Too wide." An empty text gets no full
// stop and hides the line.
void ExportFramesDialog::ShowWarning(wxStaticText* line, const std::string& text) {
  wxString warning = wxString::FromUTF8(text);
  if (!warning.empty()) warning = warning.Left(1).Upper() + warning.Mid(1) + ".";
  line->SetLabel(warning);
  // As wide as the choices above it, however long the text.
  line->Wrap(GetSizer()->GetChildren().front()->GetSize().x);
  // Showing, hiding or rewrapping the line changes the height the content needs, so the dialog is
  // refitted after it.
  line->Show(!warning.empty());
  GetSizer()->SetSizeHints(this);
}

void ExportFramesDialog::ShowWarnings() {
  if (columns_automatic_box->GetValue()) {
    // What "automatic" comes to for these frames.
    const frame_export_settings s = settings();
    // The final 0 asks for the automatic layout. The count goes into the disabled field, where it
    // also serves as the starting number once Automatic is unticked.
    const int columns = lay_out_sheet(s.frames, s.width, s.height, 0).columns;
    if (columns_field->GetValue() != columns) columns_field->SetValue(columns);
  }
  const frame_export_settings chosen = settings();
  ShowWarning(sheet_warning, sheet_size_warning(chosen));
  ShowWarning(loop_warning, loop_span_warning(chosen, longest_lifespan_));
}

// Both pickers start from the path in the field, and cancelling either one leaves that path
// untouched.
void ExportFramesDialog::OnBrowse(wxCommandEvent&) {
  const wxString current = path_field->GetValue();
  wxString chosen;
  if (!sequence_choice->GetValue()) {
    const bool gif = gif_choice->GetValue();
    const wxString extension = gif ? "gif" : "png";
    const wxFileName file(current);
    wxFileDialog dialog(this,
                        gif ? "Export the animated GIF to what file?"
                            : "Export the sprite sheet to what file?",
                        file.GetPath(), file.GetFullName(),
                        gif ? "GIF files (*.gif)|*.gif" : "PNG files (*.png)|*.png",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return;
    // GetPath, not folder + name: a typed full path leaves the folder behind.
    wxFileName answer(dialog.GetPath());
    // The extension is added, not replaced: "walk.v2" becomes "walk.v2.png" for a sheet, while
    // "walk.PNG" is kept because case is ignored.
    if (!answer.GetExt().IsSameAs(extension, false))
      answer.SetFullName(answer.GetFullName() + "." + extension);
    chosen = answer.GetFullPath();
  } else {
    wxDirDialog dialog(this, "Export the frames into what folder?", current);
    if (dialog.ShowModal() != wxID_OK) return;
    chosen = dialog.GetPath();
  }
  path_field->ChangeValue(chosen);
}

// An empty fault means the settings can be exported. Only then is the event skipped on to the
// standard handling that closes the dialog with wxID_OK; returning without Skip keeps it open.
void ExportFramesDialog::OnOk(wxCommandEvent& event) {
  const std::string fault = settings_fault(settings());
  if (!fault.empty()) {
    wxLogError("These frames cannot be exported: %s.", wxString(fault));
    return;
  }
  event.Skip();
}

}  // namespace brismere
