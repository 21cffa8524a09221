#include "inspector/setting_edit.h"

#include <cmath>
#include <cstring>
#include <string>

#include "document/edit_session.h"
#include "engine/standard_emitter.h"

namespace brismere {

namespace {

// A row that follows another at a factor other than one is the same value
// in another measure (the per-second rate of the per-step emit rate), not
// the second end of a range.
bool is_other_measure(const setting_row& row) { return row.follows && row.follow_factor != 1.0; }

}  // namespace

void edit_setting(edit_session& session, const setting_row& row, std::optional<double> value) {
  session.edit(std::string("Change ") + row.label, [&](standard_emitter& emitter) {
    row.set(emitter, value);
    if (is_other_measure(row) && value) {
      find_setting(row.follows)->set(emitter, std::round(*value / row.follow_factor));
      return;
    }
    for (const setting_row& other : setting_table()) {
      if (is_other_measure(other) && std::strcmp(other.follows, row.key) == 0) {
        other.set(emitter, std::nullopt);
      }
    }
  });
}

}  // namespace brismere
