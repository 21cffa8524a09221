#include <cstring>

#include <wx/app.h>

#include "app/display_backend.h"
#include "app/my_app.h"
#include "headless/render_command.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
  // The headless renderer is chosen before anything looks for a display: it
  // needs none, and starting the toolkit would demand one.
  if (argc > 1 && std::strcmp(argv[1], "--render") == 0) return run_render_command(argc, argv);
  if (!choose_display_backend()) return 1;
  return wxEntry(argc, argv);
}
