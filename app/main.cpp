#include <wx/app.h>

#include "app/display_backend.h"
#include "app/my_app.h"

wxIMPLEMENT_APP_NO_MAIN(MyApp);

int main(int argc, char** argv) {
  if (!choose_display_backend()) return 1;
  return wxEntry(argc, argv);
}
