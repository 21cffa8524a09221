#pragma once

#include <wx/app.h>

class MyApp : public wxApp {
 public:
  bool OnInit() override;
  // Writes the settings kept between runs.
  int OnExit() override;
};

wxDECLARE_APP(MyApp);
