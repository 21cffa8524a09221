#include <cstring>
#include <iostream>

#include <wx/app.h>

#include "app/command_line.h"
#include "app/display_backend.h"
#include "app/my_app.h"
#include "headless/render_command.h"
#include "wx_images/wx_image_codecs.h"

using namespace brismere;

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
  // The headless renderer is chosen before anything looks for a display: it
  // needs none, and starting the toolkit would demand one. It reads and
  // writes every image format the editor does (MyApp registers them there),
  // through the toolkit's image handlers, which need no windowing.
  if (argc > 1 && std::strcmp(argv[1], "--render") == 0) {
    register_wx_image_codecs();
    return run_render_command(argc, argv);
  }
  // Help, version and usage errors are answered before any display is needed.
  const command_line_request request = parse_command_line(argc, argv);
  if (request.what != command_line_request::action::start)
    return answer_command_line(request, std::cout, std::cerr);
  if (!choose_display_backend()) return 1;
  wxApp::SetInstance(new MyApp(request.emitter_file));
  return wxEntry(argc, argv);
}
