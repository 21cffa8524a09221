// The inspector's controls lie whole inside the panel from left to right, at
// the window's first size, in an 800 x 600 window and with the longest texts
// its units show; narrowed by the user at the sash, the panel scrolls
// sideways and keeps the width given. Run with the toolkit's fonts as they
// come and again 1.5 times larger (GDK_DPI_SCALE).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/collpane.h>

#include "app/my_frame.h"
#include "engine/setting_table.h"
#include "inspector/inspector_panel.h"
#include "tests/dialogs/layout_check.h"
#include "tests/inspector/inspector_fixture.h"

namespace brismere {

namespace {

class InspectorFit : public inspector_test {
 protected:
  // The panel's visible area on the screen.
  wxRect shown_area() const {
    return {panel->ClientToScreen(wxPoint(0, 0)), panel->GetClientSize()};
  }

  // Every shown control of every group, each group expanded.
  std::vector<wxWindow*> controls() const {
    std::vector<wxWindow*> all;
    for (wxCollapsiblePane* group : panel->groups()) {
      EXPECT_TRUE(group->IsExpanded()) << group->GetLabel();
      for (wxWindow* child : group->GetPane()->GetChildren()) {
        if (child->IsShown()) all.push_back(child);
      }
    }
    return all;
  }

  // The right edge of the control that reaches furthest right.
  int rightmost_edge() const {
    int right = 0;
    for (wxWindow* control : controls()) right = std::max(right, control->GetScreenRect().GetRight());
    return right;
  }

  void expect_every_control_shown_whole() {
    gui::pump(gui::milliseconds(200));
    expect_nothing_clipped_sideways_or_overlapping(controls(), shown_area());
  }
};

TEST_F(InspectorFit, EveryControlLiesInsideThePanelAtTheFirstWindowSize) {
  expect_every_control_shown_whole();
  // Opened at what its rows need, the panel has nothing to scroll sideways.
  EXPECT_EQ(panel->GetVirtualSize().x, panel->GetClientSize().x);
}

TEST_F(InspectorFit, EveryControlLiesInsideThePanelInAWindowOf800By600) {
  frame->SetSize(800, 600);
  ASSERT_TRUE(gui::pump_until([&] { return frame->GetSize() == wxSize(800, 600); }));
  expect_every_control_shown_whole();
  // The view keeps some room.
  EXPECT_GE(frame->canvas->GetSize().x, frame->FromDIP(100));
}

// The units' longest texts: the notes on an effect that shows nothing, and
// the seconds of steps in the millions.
TEST_F(InspectorFit, UnitsShowTheirNotesAndLongestFiguresWhole) {
  struct state_case {
    const char* name;
    std::function<void(emitter_settings&)> change;
  };
  const state_case cases[] = {
      {"nothing emitted or drawn",
       [](emitter_settings& s) {
         find_setting("emit_rate")->set(s, 0.0);
         find_setting("rate")->set(s, std::nullopt);
         find_setting("burst_count")->set(s, 0.0);
         find_setting("lifespan")->set(s, 0.0);
         find_setting("lifespan_max")->set(s, std::nullopt);
       }},
      {"steps in the millions",
       [](emitter_settings& s) {
         for (const char* key : {"lifespan", "delay", "duration", "burst_every"}) {
           find_setting(key)->set(s, 9999999.0);
         }
       }},
  };
  for (const state_case& c : cases) {
    SCOPED_TRACE(c.name);
    gui::set_up_live_emitter([&](standard_emitter& e) { c.change(e); });
    expect_every_control_shown_whole();
  }
}

TEST_F(InspectorFit, NarrowedAtTheSashThePanelScrollsSidewaysAndKeepsItsWidth) {
  const int rows_width = panel->GetSize().x;
  // The sash lies between the view and the panel; the real pointer drags it
  // a third of the panel's width to the right.
  const wxRect view = frame->canvas->GetScreenRect();
  const wxRect inspector = panel->GetScreenRect();
  const wxPoint sash((view.GetRight() + inspector.GetLeft()) / 2 + 1, view.y + view.height / 2);
  const int dx = rows_width / 3;
  frame->Raise();
  drag_from(sash, dx);
  ASSERT_TRUE(gui::pump_until([&] { return panel->GetSize().x == rows_width - dx; }))
      << panel->GetSize().x;
  gui::pump(gui::milliseconds(200));

  // Nothing is squeezed or laid over another: the rows keep their width,
  // beyond the panel's right edge, and a scroll bar reaches them.
  EXPECT_GT(panel->GetVirtualSize().x, panel->GetClientSize().x);
  EXPECT_TRUE(panel->HasScrollbar(wxHORIZONTAL));
  const wxRect rows_area(panel->ClientToScreen(panel->CalcScrolledPosition(wxPoint(0, 0))),
                         panel->GetVirtualSize());
  expect_nothing_clipped_sideways_or_overlapping(controls(), rows_area);
  EXPECT_GT(rightmost_edge(), shown_area().GetRight());
  panel->Scroll(panel->GetVirtualSize().x, -1);
  gui::pump(gui::milliseconds(200));
  EXPECT_LE(rightmost_edge(), shown_area().GetRight());

  // The width given is the inspector's from now on, hidden and shown again
  // or in the next run.
  EXPECT_EQ(frame->CurrentSettings().inspector_width, frame->InspectorWidth());
  frame->ShowInspector(false);
  frame->ShowInspector(true);
  gui::pump(gui::milliseconds(200));
  EXPECT_EQ(panel->GetSize().x, rows_width - dx);
}

}  // namespace

}  // namespace brismere
