#pragma once

#include <string>

#include <wx/app.h>

#include "heap/heap_return_policy.h"

namespace brismere {

class MyApp : public wxApp {
 public:
  // `emitter_file`, when not empty, is imported once the window is up, as
  // `brismere FILE.spe` asks.
  explicit MyApp(std::string emitter_file = {}) : emitter_file(std::move(emitter_file)) {}

  bool OnInit() override;
  // Writes the settings kept between runs.
  int OnExit() override;

  std::string emitter_file;

 private:
  // Between frames: gives the memory a burst of particles left idle back to
  // the system once it has died away (see heap/).
  void OnIdle(wxIdleEvent& event);

  heap_return_policy heap_return;
};

wxDECLARE_APP(MyApp);

}  // namespace brismere
