#pragma once

#include <string>

namespace brismere {

// Debian's toolkit draws OpenGL through GLX only, so the view needs an X11
// display: on a Wayland session that is XWayland. The choice is made before
// the toolkit starts, since it reads GDK_BACKEND once at start-up.

struct display_environment {
  std::string display;          // DISPLAY
  std::string wayland_display;  // WAYLAND_DISPLAY
  std::string gdk_backend;      // GDK_BACKEND, as the user may have set it
};

struct display_backend_choice {
  bool can_start = false;
  // The value GDK_BACKEND must take; empty to leave it as it is.
  std::string gdk_backend;
  // Why the program cannot start and what the user can do; empty when it can.
  std::string message;
};

// Plain logic over the environment, so that every session kind is testable
// without one.
display_backend_choice choose_display_backend(const display_environment& environment);

// Applies the choice to this process's environment; when no X display can be
// had, prints the reason to standard error and returns false.
bool choose_display_backend();

}  // namespace brismere
