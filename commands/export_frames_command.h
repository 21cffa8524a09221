#pragma once

#include <functional>
#include <memory>

#include <wx/dialog.h>

#include "frames/frame_export_job.h"

class wxGauge;
class wxStaticText;
class wxWindow;

namespace brismere {

class effect_document;
class TestGLCanvas;

// "Export Frames…": asks for the export's choices (pre-filled with the last
// export's, kept between runs, or at first the view's size and background;
// the output named after the effect's file) and exports a copy of
// the document's effect as it is now. The frames are drawn in the view's
// context between the view's own frames, so the view keeps running while a
// progress dialog shows how far the export is; cancelling it, or any
// failure, leaves no file. What was written is told through `tell_written`
// (see FrameExportProgress).
using written_teller = std::function<void(const wxString& summary)>;
void run_export_frames_command(wxWindow* parent, const effect_document& document,
                               TestGLCanvas& view, written_teller tell_written);

// The modeless progress dialog that runs one export, a few frames at every
// idle event, and goes away (destroying itself) once the files are written,
// the export failed (the user is told why) or the user cancelled it (its
// Cancel button or its close box). It runs no event loop of its own, so the
// view and the rest of the program carry on as usual meanwhile. Once the
// files are written, `tell_written` is given the job's summary ("Wrote 32
// frames to fx.png and its atlas fx.json").
class FrameExportProgress : public wxDialog {
 public:
  FrameExportProgress(wxWindow* parent, TestGLCanvas* canvas,
                      std::unique_ptr<frame_export_job> job, written_teller tell_written);

  wxGauge* gauge;
  wxStaticText* status;

 private:
  void OnIdle(wxIdleEvent& event);
  void Finish();

  TestGLCanvas* canvas_;
  std::unique_ptr<frame_export_job> job_;
  written_teller tell_written_;
};

}  // namespace brismere
