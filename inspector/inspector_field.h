#pragma once

#include <functional>

#include <wx/string.h>

#include "engine/emitter_settings.h"
#include "engine/setting_table.h"

namespace brismere {

class edit_session;

// What every field of the inspector is given: the session its edits go
// through, and where it tells the user why a text was refused (the main
// window's status line), never in a box that stops the work.
struct field_context {
  edit_session& session;
  std::function<void(const wxString& refusal)> tell;
};

// One field of the inspector: it edits its setting through the session and
// shows the settings in force whenever they change, from whatever side.
class inspector_field {
 public:
  virtual ~inspector_field() = default;
  virtual void show(const emitter_settings& settings) = 0;
};

}  // namespace brismere
