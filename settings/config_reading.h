#pragma once

#include <optional>
#include <string>

class wxConfigBase;

namespace brismere {

// Reading one kept value from a configuration strictly (see
// setting_values.h): missing, unreadable or out of range gives nothing, so
// that each value falls back to its own default.
std::optional<std::string> read_kept_text(const wxConfigBase& config, const char* key);
std::optional<long> read_kept_number(const wxConfigBase& config, const char* key, long low,
                                     long high);

}  // namespace brismere
