#include "inspector/silence_note.h"

#include <cstring>

namespace brismere {

std::string silence_note(const setting_row& row, const emitter_settings& settings) {
  // The per-second rate stands at the per-step one while absent, so it
  // tells for both whether anything is born, bursts aside.
  if (std::strcmp(row.key, "emit_rate") == 0 || std::strcmp(row.key, "rate") == 0) {
    const std::optional<double> rate = value_in_force(*find_setting("rate"), settings);
    if (rate && *rate <= 0 && settings.burst_count <= 0) return "emits nothing";
  }
  if (std::strcmp(row.key, "lifespan") == 0) {
    const std::optional<double> longest = value_in_force(*find_setting("lifespan_max"), settings);
    if (settings.lifespan <= 0 && longest && *longest <= 0) return "nothing is drawn";
  }
  return "";
}

}  // namespace brismere
