#include "document/nothing_shows.h"

namespace brismere {

std::string why_nothing_shows(const emitter_settings& settings) {
  const int longest_life = settings.lifespan_max && *settings.lifespan_max > settings.lifespan
                               ? *settings.lifespan_max
                               : settings.lifespan;
  if (longest_life <= 0) return "Nothing shows: Lifespan is 0 or less";
  // A rate that is not a number owes nothing either.
  if (settings.rate && !(*settings.rate > 0)) return "Nothing shows: Rate is 0 or less";
  if (!settings.rate && settings.emit_rate <= 0) return "Nothing shows: Emit Rate is 0 or less";
  return "";
}

}  // namespace brismere
