#include "inspector/inspector_panel.h"

#include <algorithm>
#include <cstring>

#include <wx/collpane.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "document/edit_session.h"
#include "inspector/choice_field.h"
#include "inspector/colour_gradient.h"
#include "inspector/flag_field.h"
#include "inspector/number_field.h"
#include "inspector/range_toggle.h"
#include "inspector/size_curve_editor.h"
#include "inspector/texture_pictures.h"

namespace brismere {

namespace {

constexpr setting_group group_order[] = {
    setting_group::emission, setting_group::shape,  setting_group::launch,
    setting_group::life,     setting_group::motion, setting_group::size,
    setting_group::rotation, setting_group::colour, setting_group::texture,
    setting_group::rendering,
};

// The row that follows `row`, or null.
const setting_row* follower_of(const setting_row& row) {
  for (const setting_row& other : setting_table()) {
    if (other.follows && std::strcmp(other.follows, row.key) == 0) return &other;
  }
  return nullptr;
}

// The cells of column `column` of `grid`, one a row.
std::vector<wxSizerItem*> column_cells(wxFlexGridSizer& grid, int column) {
  std::vector<wxSizerItem*> cells;
  int cell = 0;
  for (wxSizerItem* item : grid.GetChildren()) {
    if (cell++ % grid.GetCols() == column) cells.push_back(item);
  }
  return cells;
}

// Every group's labels (the first column) and units (the last) as wide as
// the widest of all groups, so that the fields of all groups line up in
// one column of one width.
void align_columns(const std::vector<wxFlexGridSizer*>& grids) {
  if (grids.empty()) return;
  for (const int column : {0, grids.front()->GetCols() - 1}) {
    int widest = 0;
    for (wxFlexGridSizer* grid : grids) {
      for (wxSizerItem* cell : column_cells(*grid, column)) {
        widest = std::max(widest, cell->CalcMin().x);
      }
    }
    for (wxFlexGridSizer* grid : grids) {
      for (wxSizerItem* cell : column_cells(*grid, column)) cell->SetMinSize(widest, -1);
    }
  }
}

bool has_rows(setting_group group) {
  for (const setting_row& row : setting_table()) {
    if (row.group == group) return true;
  }
  return false;
}

}  // namespace

inspector_panel::inspector_panel(wxWindow* parent, edit_session& session, TestGLCanvas& view,
                                 std::function<void(const wxString&)> tell)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL, "inspector"),
      session_(session) {
  const field_context context{session, std::move(tell)};
  auto* column = new wxBoxSizer(wxVERTICAL);
  std::vector<wxFlexGridSizer*> grids;
  for (setting_group group : group_order) {
    if (!has_rows(group)) continue;
    auto* pane = new wxCollapsiblePane(this, wxID_ANY, group_name(group), wxDefaultPosition,
                                       wxDefaultSize, wxCP_DEFAULT_STYLE | wxCP_NO_TLW_RESIZE);
    groups_.push_back(pane);
    wxWindow* holder = pane->GetPane();
    auto* rows = new wxFlexGridSizer(3, FromDIP(wxSize(6, 4)));
    rows->AddGrowableCol(1);
    for (const setting_row& row : setting_table()) {
      if (row.group != group || row.follows) continue;
      switch (row.kind) {
        case setting_kind::real:
        case setting_kind::whole: {
          add_field(row.key, std::make_unique<number_field>(holder, *rows, row, context,
                                                            [this] { relayout(); }));
          if (const setting_row* follower = follower_of(row)) {
            add_field(follower->key,
                      std::make_unique<range_toggle>(holder, *rows, *follower, context,
                                                     [this] { relayout(); }));
          }
          break;
        }
        case setting_kind::choice:
          add_field(row.key, std::make_unique<choice_field>(holder, *rows, row, context));
          break;
        case setting_kind::flag:
          add_field(row.key, std::make_unique<flag_field>(holder, *rows, row, context));
          break;
        case setting_kind::colours:
          add_field(row.key, std::make_unique<colour_gradient>(holder, *rows, row, context));
          break;
        case setting_kind::texture:
          add_field(row.key, std::make_unique<texture_pictures>(holder, *rows, row, context, view,
                                                                [this] { relayout(); }));
          break;
        case setting_kind::sizes:
          add_field(row.key, std::make_unique<size_curve_editor>(holder, *rows, row, context));
          break;
        case setting_kind::path:
          // A path is drawn by dragging the emitter in the view, not typed.
          break;
      }
    }
    auto* pane_layout = new wxBoxSizer(wxVERTICAL);
    pane_layout->Add(rows, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, FromDIP(6)));
    holder->SetSizer(pane_layout);
    pane->Expand();
    pane->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) { relayout(); });
    column->Add(pane, wxSizerFlags().Expand());
    grids.push_back(rows);
  }
  align_columns(grids);
  SetSizer(column);
  // Narrowed below its rows' width by the user, the panel scrolls sideways
  // rather than cut or squeeze its controls.
  SetScrollRate(FromDIP(10), FromDIP(10));
  settings_followed_ = session.on_change([this] { show_current_settings(); });
  relayout();
  // The group headers are the toolkit's own and are not always drawn again
  // where a scroll uncovers them: the panel is drawn again after each.
  Bind(wxEVT_SCROLLWIN_LINEUP, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_LINEDOWN, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_PAGEUP, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_PAGEDOWN, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_TOP, &inspector_panel::OnScrolled, this);
  Bind(wxEVT_SCROLLWIN_BOTTOM, &inspector_panel::OnScrolled, this);
  // A field taking the focus is scrolled into view by itself, and only when
  // it is not in view already: the toolkit's own rule brings the whole
  // group into view, which moved a field away from under the pointer
  // between the press and the release of a click.
  Bind(wxEVT_CHILD_FOCUS, [this](wxChildFocusEvent& event) {
    event.Skip();
    // The toolkit does not name a choice's inner button as the focus: the
    // event's own window stands for it then.
    wxWindow* focused = FindFocus();
    if (focused == nullptr) focused = event.GetWindow();
    if (focused != nullptr) scroll_into_view(*focused);
  });
  // The toolkit's group panes know their sizes once shown: the room to
  // scroll follows every change of size.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    CallAfter([this] { relayout(); });
  });
}

inspector_panel::~inspector_panel() {
  settings_followed_.cancel();
  // The fields hold pointers to the controls and are called from their
  // events: the controls go first.
  DestroyChildren();
}

void inspector_panel::add_field(std::string_view key, std::unique_ptr<inspector_field> field) {
  keyed_fields_.emplace_back(key, field.get());
  fields_.push_back(std::move(field));
}

void inspector_panel::show_current_settings() {
  const emitter_settings& settings = session_.emitter();
  for (const auto& field : fields_) field->show(settings);
}

void inspector_panel::OnScrolled(wxScrollWinEvent& event) {
  event.Skip();
  CallAfter([this] { Refresh(); });
}

int inspector_panel::width_for_rows() const {
  // Every group expanded is taller than any window: the vertical scroll bar
  // takes its share of the width.
  return GetSizer()->GetMinSize().x + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) +
         GetWindowBorderSize().x;
}

bool inspector_panel::ShouldScrollToChildOnFocus(wxWindow*) { return false; }

void inspector_panel::scroll_into_view(const wxWindow& window) {
  const wxRect shown = GetClientRect();
  const wxRect place(ScreenToClient(window.GetScreenPosition()), window.GetSize());
  const int margin = FromDIP(4);
  int off = 0;
  if (place.GetTop() < shown.GetTop()) {
    off = place.GetTop() - shown.GetTop() - margin;
  } else if (place.GetBottom() > shown.GetBottom()) {
    // A field taller than the panel shows its top.
    off = std::min(place.GetBottom() - shown.GetBottom() + margin, place.GetTop() - margin);
  }
  if (off == 0) return;
  int unit_x = 0;
  int unit_y = 0;
  GetScrollPixelsPerUnit(&unit_x, &unit_y);
  if (unit_y <= 0) return;
  int start_x = 0;
  int start_y = 0;
  GetViewStart(&start_x, &start_y);
  // Whole scroll units, rounded away from the current place.
  const int units = off > 0 ? (off + unit_y - 1) / unit_y : -((-off + unit_y - 1) / unit_y);
  Scroll(-1, std::max(0, start_y + units));
}

void inspector_panel::relayout() {
  // Twice: the texture's pictures wrap to the width the first pass gives
  // them, and only then know their height.
  for (int pass = 0; pass < 2; ++pass) {
    for (wxCollapsiblePane* pane : groups_) {
      pane->GetPane()->Layout();
      pane->InvalidateBestSize();
    }
    Layout();
    FitInside();
  }
}

}  // namespace brismere
