#include "inspector/inspector_panel.h"

#include <algorithm>
#include <cstring>

#include <wx/collpane.h>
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

// The first cell of each row of `grid`: its label.
std::vector<wxSizerItem*> label_cells(wxFlexGridSizer& grid) {
  std::vector<wxSizerItem*> labels;
  int cell = 0;
  for (wxSizerItem* item : grid.GetChildren()) {
    if (cell++ % grid.GetCols() == 0) labels.push_back(item);
  }
  return labels;
}

// Every group's labels as wide as the widest, so that the fields of all
// groups line up in one column.
void align_labels(const std::vector<wxFlexGridSizer*>& grids) {
  int widest = 0;
  for (wxFlexGridSizer* grid : grids) {
    for (wxSizerItem* label : label_cells(*grid)) widest = std::max(widest, label->CalcMin().x);
  }
  for (wxFlexGridSizer* grid : grids) {
    for (wxSizerItem* label : label_cells(*grid)) label->SetMinSize(widest, -1);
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
                       wxVSCROLL | wxTAB_TRAVERSAL, "inspector"),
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
          add_field(row.key, std::make_unique<number_field>(holder, *rows, row, context));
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
  align_labels(grids);
  SetSizer(column);
  SetScrollRate(0, FromDIP(10));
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
