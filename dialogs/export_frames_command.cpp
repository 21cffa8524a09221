#include "dialogs/export_frames_command.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include <wx/log.h>

#include "dialogs/export_frames_dialog.h"
#include "render/test_gl_canvas.h"

namespace {

// Long enough to draw several small frames, short enough that the view and
// the Cancel button stay lively.
constexpr auto time_per_idle = std::chrono::milliseconds(30);

frame_export_settings settings_from_view(const TestGLCanvas& canvas) {
  frame_export_settings settings;
  const wxSize size = canvas.GetClientSize();
  settings.width = std::max(1, size.x);
  settings.height = std::max(1, size.y);
  settings.zoom_choice = canvas.projection_choice();
  // The view is drawn over black.
  settings.background = frame_background{};
  settings.path = (std::filesystem::current_path() / "frames.png").string();
  return settings;
}

void report_failure(const std::exception& fault) {
  wxLogError("The frames were not exported: %s.", wxString(fault.what(), wxConvFile));
}

}  // namespace

void run_export_frames_command(wxWindow* parent, TestGLCanvas* canvas) {
  if (!canvas || !canvas->emitter) return;
  // Taken now: what the user sees when asking is what gets exported.
  const standard_emitter effect = *canvas->emitter;
  ExportFramesDialog dialog(parent, settings_from_view(*canvas));
  if (dialog.ShowModal() != wxID_OK) return;
  std::unique_ptr<frame_export_job> job;
  try {
    job = std::make_unique<frame_export_job>(effect, dialog.settings());
  } catch (const std::runtime_error& fault) {
    report_failure(fault);
    return;
  }
  new FrameExportProgress(parent, canvas, std::move(job));
}

FrameExportProgress::FrameExportProgress(wxWindow* parent, TestGLCanvas* canvas,
                                         std::unique_ptr<frame_export_job> job)
    : wxProgressDialog("Export Frames", wxString::FromUTF8("Drawing the frames\u2026"), job->frames(), parent,
                       wxPD_CAN_ABORT | wxPD_ELAPSED_TIME | wxPD_REMAINING_TIME),
      canvas_(canvas),
      job_(std::move(job)) {
  Bind(wxEVT_IDLE, &FrameExportProgress::OnIdle, this);
}

void FrameExportProgress::OnIdle(wxIdleEvent& event) {
  // Updating the dialog lets the toolkit run; it must not start another
  // round of drawing inside this one.
  if (!job_ || busy_) return;
  busy_ = true;
  try {
    if (WasCancelled()) {
      Finish();
      return;
    }
    if (!canvas_->MakeContextCurrent())
      throw std::runtime_error("the view has no graphics context to draw in");
    const auto until = std::chrono::steady_clock::now() + time_per_idle;
    while (!job_->all_drawn() && std::chrono::steady_clock::now() < until)
      job_->draw_next_frame();
    if (!Update(job_->frames_done()) || WasCancelled()) {
      Finish();
      return;
    }
    if (job_->all_drawn()) {
      job_->save();
      Finish();
      return;
    }
  } catch (const std::exception& fault) {
    report_failure(fault);
    Finish();
    return;
  }
  busy_ = false;
  event.RequestMore();
}

void FrameExportProgress::Finish() {
  // Dropping the job removes whatever it had not put in place; its
  // offscreen target goes with the context it was made in.
  canvas_->MakeContextCurrent();
  job_.reset();
  Destroy();
}
