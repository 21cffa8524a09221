#pragma once

#include <string>

#include <wx/app.h>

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
};

wxDECLARE_APP(MyApp);

}  // namespace brismere
