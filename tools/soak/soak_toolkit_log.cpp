/*
 * Installs a GLib log writer that hands critical and error messages to the soak checks, counts
 * warnings, and passes every message on to GLib's default writer.
 */
#include "tools/soak/soak_toolkit_log.h"

#include <atomic>
#include <string>

#include <glib.h>

#include "tools/soak/soak_checks.h"

namespace brismere {

namespace {

// GLib runs the writer on whichever thread logged, so the count is atomic.
std::atomic<std::size_t> warnings{0};

std::string field_text(const GLogField* fields, gsize count, const char* key) {
  for (gsize n = 0; n < count; ++n) {
    if (std::string(fields[n].key) == key && fields[n].value) {
      const auto* text = static_cast<const char*>(fields[n].value);
      // A negative length marks a null-terminated value; otherwise the bytes may lack a
      // terminator, and the given length bounds the copy.
      return fields[n].length < 0 ? std::string(text) : std::string(text, gsize(fields[n].length));
    }
  }
  return {};
}

GLogWriterOutput take_toolkit_message(GLogLevelFlags level, const GLogField* fields, gsize count,
                                      gpointer) {
  if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
    const std::string where = field_text(fields, count, "GLIB_DOMAIN") + "-CRITICAL: " +
                              field_text(fields, count, "MESSAGE");
    soak_checks::note_toolkit_assert(where.c_str());
  } else if (level & G_LOG_LEVEL_WARNING) {
    ++warnings;
  }
  // Still printed, so that the run's output shows what happened when.
  return g_log_writer_default(level, fields, count, nullptr);
}

}  // namespace

void watch_toolkit_log() { g_log_set_writer_func(take_toolkit_message, nullptr, nullptr); }

std::size_t toolkit_warnings() { return warnings; }

}  // namespace brismere
