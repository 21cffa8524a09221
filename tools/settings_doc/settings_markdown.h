#pragma once

#include <string>

namespace brismere {

// Every key of the setting table as a Markdown table: key, value, unit,
// default, range and meaning, in the order files hold them.
std::string settings_markdown();

}  // namespace brismere
