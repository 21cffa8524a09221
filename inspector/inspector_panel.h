#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include <wx/scrolwin.h>

#include "document/change_signal.h"
#include "inspector/inspector_field.h"

class wxCollapsiblePane;

namespace brismere {

class TestGLCanvas;

// Every setting of the effect at hand beside the view: one field per row of
// the setting table, in collapsible groups in the table's group order
// (Emission, Shape, ... Rendering), each group's rows in table order; a
// row that follows another is the toggle and second field of the row it
// follows. A new setting is a new row of the table, never new code here.
// Every change goes through the edit session, and the panel shows every
// change the session announces (dialogs, undo, import). It scrolls when it
// is taller than the window, and sideways when narrower than its rows.
class inspector_panel : public wxScrolledWindow {
 public:
  // `view` loads the textures chosen; `tell` shows why a typed text or a
  // texture was refused (the status line).
  inspector_panel(wxWindow* parent, edit_session& session, TestGLCanvas& view,
                  std::function<void(const wxString&)> tell);
  ~inspector_panel() override;

  // The width that shows every row whole, the vertical scroll bar beside
  // them: the panel's width until the user chooses another.
  int width_for_rows() const;

  // The group panes, in order, for tests and the soak.
  const std::vector<wxCollapsiblePane*>& groups() const { return groups_; }

  // The field of the row keyed `key` as a `Field`, or null: a range's
  // second end is its range_toggle. For tests and the soak.
  template <class Field>
  Field* field(std::string_view key) const {
    for (const auto& [row_key, field] : keyed_fields_) {
      if (row_key == key) return dynamic_cast<Field*>(field);
    }
    return nullptr;
  }

 private:
  void show_current_settings();
  void relayout();
  void OnScrolled(wxScrollWinEvent& event);
  bool ShouldScrollToChildOnFocus(wxWindow* child) override;
  // Scrolls the least that brings `window`, a control of the panel, into view.
  void scroll_into_view(const wxWindow& window);
  void add_field(std::string_view key, std::unique_ptr<inspector_field> field);

  edit_session& session_;
  std::vector<wxCollapsiblePane*> groups_;
  std::vector<std::unique_ptr<inspector_field>> fields_;
  std::vector<std::pair<std::string_view, inspector_field*>> keyed_fields_;
  change_signal::subscription settings_followed_;
};

}  // namespace brismere
