#pragma once

#include <cstddef>

namespace brismere {

// GTK and GLib report their own broken assumptions (g_return_if_fail, a
// widget asked for a negative size) on their log, not to the program. A soak
// run takes them in: a critical fails the next check as a toolkit assert
// does, a warning is counted and reported. Must be installed before the
// toolkit starts, as GLib takes a log writer only before its first message.
void watch_toolkit_log();

std::size_t toolkit_warnings();

}  // namespace brismere
