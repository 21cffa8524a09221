#pragma once

#include <optional>

#include "engine/setting_table.h"

namespace brismere {

class edit_session;

// A row's new value as one edit named "Change <label>", through the session
// like every other change; absent clears a setting that may be absent.
// Emission's two rates stay one rate: a per-second rate also sets the
// per-step emit rate to its nearest whole number (what older readers play),
// and an emit rate set per step clears the per-second rate, which would
// otherwise go on winning over it.
void edit_setting(edit_session& session, const setting_row& row, std::optional<double> value);

}  // namespace brismere
