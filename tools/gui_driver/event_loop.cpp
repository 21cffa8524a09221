#include "tools/gui_driver/event_loop.h"

#include <wx/evtloop.h>
#include <wx/timer.h>

namespace brismere {

namespace gui {

namespace {

// Runs a real event loop, as the program's main loop does, so that idle
// events come only when the queue is empty; `tick` is asked every `period`
// whether to stop.
void run_loop(milliseconds period, const std::function<bool()>& tick) {
  wxGUIEventLoop loop;
  wxTimer timer;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (tick()) loop.Exit();
  });
  timer.Start(int(period.count()));
  loop.Run();
  timer.Stop();
}

}  // namespace

void pump(milliseconds duration) {
  // One timer event at the end: nothing else disturbs the loop meanwhile.
  run_loop(duration, [] { return true; });
}

bool pump_until(const std::function<bool()>& done, milliseconds timeout) {
  if (done()) return true;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  run_loop(milliseconds(10),
           [&] { return done() || std::chrono::steady_clock::now() >= deadline; });
  return done();
}

}  // namespace gui

}  // namespace brismere
