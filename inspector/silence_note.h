#pragma once

#include <string>

#include "engine/setting_table.h"

namespace brismere {

// When a setting's value leaves the effect with nothing to show (no
// particle born, or none drawn), the words that say so beside its field
// ("emits nothing"); empty otherwise. An effect gone blank by one typed 0
// should say why where the 0 was typed.
std::string silence_note(const setting_row& row, const emitter_settings& settings);

}  // namespace brismere
