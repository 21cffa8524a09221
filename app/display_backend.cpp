/*
 * Decides which GDK backend the process runs with, from three environment variables. One overload
 * only computes the choice; the other reads the variables, calls it, and then prints the message
 * or sets GDK_BACKEND.
 */
#include "app/display_backend.h"

#include <cstdlib>
#include <iostream>

namespace brismere {

namespace {

std::string variable(const char* name) {
  // getenv gives null for an unset variable, which from here on is the same as an empty one.
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

display_backend_choice choose_display_backend(const display_environment& environment) {
  // A user who names a backend knows their session; the toolkit reports it
  // if that backend cannot be had.
  if (!environment.gdk_backend.empty()) return {true, "", ""};
  // Tested before WAYLAND_DISPLAY, so a session that sets both gets x11.
  if (!environment.display.empty()) return {true, "x11", ""};
  if (!environment.wayland_display.empty()) {
    return {false, "",
            "brismere: the OpenGL view needs an X11 display, and this Wayland session offers "
            "none (DISPLAY is not set).\n"
            "Enable XWayland in the desktop's settings and log in again, or run the editor on "
            "a virtual display: xvfb-run -a brismere\n"};
  }
  return {false, "",
          "brismere: no display to open the editor's window on (neither DISPLAY nor "
          "WAYLAND_DISPLAY is set).\n"
          "Start it from a desktop session, or on a virtual display: xvfb-run -a brismere\n"};
}

bool choose_display_backend() {
  const display_backend_choice choice = choose_display_backend(
      {variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("GDK_BACKEND")});
  if (!choice.can_start) {
    std::cerr << choice.message;
    return false;
  }
  // Empty when the user's own GDK_BACKEND decided; that value stays.
  if (!choice.gdk_backend.empty()) setenv("GDK_BACKEND", choice.gdk_backend.c_str(), 1);
  return true;
}

}  // namespace brismere
