#include "app/my_app.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include <wx/config.h>
#include <wx/display.h>

#include "app/my_frame.h"
#include "heap/idle_heap.h"
#include "settings/app_config.h"
#include "settings/kept_settings.h"
#include "wx_images/wx_image_codecs.h"

namespace brismere {

namespace {

// The kept placement when it still lands on a display; none otherwise, for
// the window to open where a first run puts it.
std::optional<wxRect> kept_placement(const kept_settings& settings) {
  if (!settings.window) return std::nullopt;
  const window_placement& kept = *settings.window;
  const wxRect rect(kept.x, kept.y, kept.width, kept.height);
  // A display that was unplugged must not leave the window out of reach.
  if (wxDisplay::GetFromPoint(rect.GetTopLeft() + wxSize(std::min(rect.width, 100) / 2, 10)) ==
      wxNOT_FOUND) {
    return std::nullopt;
  }
  return rect;
}

}  // namespace

bool MyApp::OnInit() {
  // Screenshots, exports and textures in every format the toolkit knows.
  register_wx_image_codecs();
  // First, so that everything after it keeps its settings in the user's file.
  install_app_config(user_settings_file());
  const kept_settings settings = read_kept_settings(*wxConfigBase::Get());
  Bind(wxEVT_IDLE, &MyApp::OnIdle, this);
  auto* frame = new MyFrame(kept_placement(settings), settings);
  if (!emitter_file.empty()) frame->ImportEmitterFile(emitter_file);
  return true;
}

void MyApp::OnIdle(wxIdleEvent& event) {
  event.Skip();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  if (!heap_return.reading_due(now) || !heap_return.return_due(idle_heap_bytes(), now)) return;
  give_idle_heap_back();
  heap_return.returned(idle_heap_bytes());
}

int MyApp::OnExit() {
  close_app_config();
  return wxApp::OnExit();
}

}  // namespace brismere
