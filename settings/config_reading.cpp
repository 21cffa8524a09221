/*
 * Reads single kept values, as UTF-8 text or as whole numbers within a closed range.
 */
#include "settings/config_reading.h"

#include <wx/config.h>

#include "settings/setting_values.h"

namespace brismere {

std::optional<std::string> read_kept_text(const wxConfigBase& config, const char* key) {
  wxString text;
  if (!config.Read(key, &text)) return std::nullopt;
  return std::string(text.utf8_str());
}

std::optional<long> read_kept_number(const wxConfigBase& config, const char* key, long low,
                                     long high) {
  const auto text = read_kept_text(config, key);
  const auto number = text ? parse_whole_number(*text) : std::nullopt;
  // Both bounds are allowed, and a number beyond them is rejected, not clamped: 101 for 1 to 100
  // gives nothing.
  if (!number || *number < low || *number > high) return std::nullopt;
  return number;
}

}  // namespace brismere
