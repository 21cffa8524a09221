#include "commands/export_frames_command.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <wx/button.h>
#include <wx/config.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/export_frames_dialog.h"
#include "document/effect_document.h"
#include "engine/particle_life.h"
#include "settings/export_choices.h"
#include "view/test_gl_canvas.h"

namespace brismere {

namespace {

// Long enough to draw several small frames, short enough that the view and
// the Cancel button stay lively.
constexpr auto time_per_idle = std::chrono::milliseconds(30);

// The view's size and background the first time, then the last export's
// choices; the output is named after the effect, in the last export's
// folder (at first the working folder).
frame_export_settings first_choices(const effect_document& document,
                                    const TestGLCanvas& canvas) {
  frame_export_settings settings;
  // In the view's device pixels: on a scaled screen that is the picture's
  // real size.
  const wxSize size = canvas.GetClientSize() * canvas.GetContentScaleFactor();
  settings.width = std::max(1, size.x);
  settings.height = std::max(1, size.y);
  settings.background = canvas.ViewBackground();
  std::string folder = std::filesystem::current_path().string();
  // Never create a configuration on demand: that would write into the home
  // folder of whoever runs the code, tests included.
  if (const wxConfigBase* config = wxConfigBase::Get(false)) {
    settings = with_kept_export_choices(*config, settings);
    const std::string kept = kept_export_folder(*config);
    if (!kept.empty()) folder = kept;
  }
  settings.path = exported_name(folder, document.file(), settings.output);
  return settings;
}

void report_failure(const std::exception& fault) {
  wxLogError("The frames were not exported: %s.", wxString(fault.what(), wxConvFile));
}

}  // namespace

void run_export_frames_command(wxWindow* parent, const effect_document& document,
                               TestGLCanvas& view, written_teller tell_written) {
  // Taken now: what the user sees when asking is what gets exported.
  const standard_emitter effect = document.emitter();
  ExportFramesDialog dialog(parent, first_choices(document, view), lifespan_range_of(effect).last);
  if (dialog.ShowModal() != wxID_OK) return;
  if (wxConfigBase* config = wxConfigBase::Get(false))
    keep_export_choices(*config, dialog.settings());
  std::unique_ptr<frame_export_job> job;
  try {
    job = std::make_unique<frame_export_job>(effect, dialog.settings());
  } catch (const std::runtime_error& fault) {
    report_failure(fault);
    return;
  }
  new FrameExportProgress(parent, &view, std::move(job), std::move(tell_written));
}

FrameExportProgress::FrameExportProgress(wxWindow* parent, TestGLCanvas* canvas,
                                         std::unique_ptr<frame_export_job> job,
                                         written_teller tell_written)
    : wxDialog(parent, wxID_ANY, "Export Frames"),
      canvas_(canvas),
      job_(std::move(job)),
      tell_written_(std::move(tell_written)) {
  status = new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Drawing the frames\u2026"));
  // One more than the frames, for writing the files.
  gauge = new wxGauge(this, wxID_ANY, job_->frames() + 1, wxDefaultPosition,
                      wxSize(FromDIP(320), -1));
  auto* cancel = new wxButton(this, wxID_CANCEL);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(status, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, FromDIP(12));
  top->Add(gauge, 0, wxEXPAND | wxALL, FromDIP(12));
  top->Add(cancel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  SetSizerAndFit(top);
  CentreOnParent();
  cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(); });
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Finish(); });
  Bind(wxEVT_IDLE, &FrameExportProgress::OnIdle, this);
  Show();
}

void FrameExportProgress::OnIdle(wxIdleEvent& event) {
  if (!job_) return;
  try {
    if (!canvas_->MakeContextCurrent())
      throw std::runtime_error("the view has no graphics context to draw in");
    const auto until = std::chrono::steady_clock::now() + time_per_idle;
    while (!job_->all_drawn() && std::chrono::steady_clock::now() < until)
      job_->draw_next_frame();
    gauge->SetValue(job_->frames_done());
    if (job_->all_drawn()) {
      status->SetLabel(wxString::FromUTF8("Writing the files\u2026"));
      job_->save();
      // The status bar is narrow: the files by their names.
      tell_written_(wxString(job_->written_summary(false).c_str(), wxConvFile) + ". " +
                    wxString::FromUTF8(overdraw_text(job_->overdraw())));
      Finish();
      return;
    }
    status->SetLabel(wxString::Format(wxString::FromUTF8("Drawing frame %d of %d\u2026"),
                                      job_->frames_done() + 1,
                                      job_->frames()));
  } catch (const std::exception& fault) {
    report_failure(fault);
    Finish();
    return;
  }
  event.RequestMore();
}

void FrameExportProgress::Finish() {
  if (!job_) return;
  // Dropping the job removes whatever it had not put in place; its
  // offscreen target goes with the context it was made in.
  canvas_->MakeContextCurrent();
  job_.reset();
  Destroy();
}

}  // namespace brismere
