/*
 * Checks the main window as a user meets it: what its menus hold, how it is sized and titled when
 * it opens, how small it can be made and how it closes. Menus are flattened into label and id
 * pairs, so that a whole menu is compared with a table in one call. The tests that close the
 * window hold it by weak reference, because the frame goes away while the test still runs.
 */
#include <string>
#include <vector>

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include "app/my_frame.h"
#include "inspector/inspector_panel.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

struct menu_item_case {
  std::string label;
  int id;
};

// Labels are taken raw, with the "&" mnemonic and the shortcut after the tab, so a changed
// shortcut fails the comparison just as a changed word does. A separator comes out as an empty
// label with wxID_SEPARATOR.
std::vector<menu_item_case> items_of(wxMenu* menu) {
  std::vector<menu_item_case> items;
  for (wxMenuItem* item : menu->GetMenuItems()) {
    items.push_back({item->GetItemLabel().ToStdString(), item->GetId()});
  }
  return items;
}

// The sizes must agree before the loop, which indexes `actual` by the length of `expected`. A
// failed ASSERT leaves only this helper; the calling test goes on to its next menu.
void expect_items(wxMenu* menu, const std::vector<menu_item_case>& expected) {
  const auto actual = items_of(menu);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(actual[i].label, expected[i].label) << "item " << i;
    EXPECT_EQ(actual[i].id, expected[i].id) << "item " << i;
  }
}

}  // namespace

TEST(MainWindow, MenuBarHasFileEditTweakThenViewWithTheirItemsInOrder) {
  MyFrame* frame = gui::main_frame();
  ASSERT_NE(frame, nullptr);
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->GetMenuCount(), 5u);
  EXPECT_EQ(bar->GetMenuLabel(0), "&File");
  EXPECT_EQ(bar->GetMenuLabel(1), "&Edit");
  EXPECT_EQ(bar->GetMenuLabel(2), "&Tweak");
  EXPECT_EQ(bar->GetMenuLabel(3), "&Playback");
  EXPECT_EQ(bar->GetMenuLabel(4), "&View");

  // The files first, as in every program; "&Quit" stays last.
  expect_items(bar->GetMenu(0),
               {{"&New\tCtrl+N", 160},
                {wxString::FromUTF8("New from &Template\u2026\tCtrl+Shift+N").ToStdString(), 161},
                {wxString::FromUTF8("&Open\u2026\tCtrl+O").ToStdString(), 157},
                {"Open &Recent", 270},
                {"&Save\tCtrl+S", 158},
                {wxString::FromUTF8("Save &As\u2026\tCtrl+Shift+S").ToStdString(), 159},
                {"", wxID_SEPARATOR},
                {"&Print Screen", 132},
                {wxString::FromUTF8("Export &Frames\u2026\tCtrl+Shift+E").ToStdString(), 300},
                {"", wxID_SEPARATOR},
                {"&Quit", 5006}});
  // These plain labels hold while there is no edit to take back: afterwards the undo item names
  // the edit, as in "&Undo New Seed".
  expect_items(bar->GetMenu(1), {{"&Undo\tCtrl+Z", wxID_UNDO}, {"&Redo\tCtrl+Shift+Z", wxID_REDO}});
  expect_items(bar->GetMenu(2), {{"&Export Particle Info", 155},
                                 {"&Import Particle Info", 156},
                                 {"&Change Perspective Matrix", 150},
                                 {"&Change Bitmap", 153},
                                 {"&Change Paramaters", 152},
                                 {"&Change Color Map", 154}});
  expect_items(bar->GetMenu(4), {{"&Status Bar", 290},
                                 {"&Inspector\tF4", 298},
                                 {"&Handles", 295},
                                 {"&Background Colour...", 291},
                                 {"&Overdraw", 294},
                                 {"", wxID_SEPARATOR},
                                 {"&Reload Textures\tF5", 271}});
}

TEST(MainWindow, OpensTitledAtItsSizeWithTheCanvasFillingTheClientArea) {
  MyFrame* frame = gui::main_frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetTitle(), "Brismere");
  EXPECT_EQ(frame->GetName(), "frame");
  EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
  // As wide as the view of the first versions, 640, and the inspector as
  // wide as its rows need.
  EXPECT_EQ(frame->GetSize(), wxSize(640 + frame->InspectorWidth(), 480));
  EXPECT_EQ(frame->inspector->GetSize().x, frame->inspector->width_for_rows());
  EXPECT_TRUE(frame->IsShown());

  TestGLCanvas* canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetName(), "TestGLCanvas");
  // The height is taken from the client area, since the frame's 480 also covers the menu bar and
  // the status bar.
  EXPECT_EQ(canvas->GetSize(), wxSize(640, frame->GetClientSize().y));
  // Without the inspector, the window of the first versions.
  frame->ShowInspector(false);
  // No events are pumped in between, so hiding the inspector has to lay the window out again
  // before it returns.
  EXPECT_EQ(canvas->GetSize(), frame->GetClientSize());
}

// Shrunk as far as the user can, the window keeps its menus whole and a view
// to draw in.
TEST(MainWindow, HasAMinimumSizeThatHoldsItsMenus) {
  MyFrame* frame = gui::main_frame();
  TestGLCanvas* canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  int criticals = 0;
  const guint handler = g_log_set_handler(
      "Gtk", GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
      [](const gchar*, GLogLevelFlags, const gchar* message, gpointer count) {
        ++*static_cast<int*>(count);
        ADD_FAILURE() << message;
      },
      &criticals);
  // Far below the smallest size allowed, so the frame's own minimum decides what the checks below
  // see.
  frame->SetSize(wxSize(40, 30));
  gui::pump(gui::milliseconds(200));
  // The handler writes through a pointer to the local `criticals`, so it must be gone before the
  // test returns. An ASSERT between setting and removing it could leave it behind.
  g_log_remove_handler("Gtk", handler);
  EXPECT_EQ(criticals, 0);
  EXPECT_GE(frame->GetClientSize().x, frame->GetMenuBar()->GetBestSize().x);
  EXPECT_GE(frame->GetClientSize().x, 320);
  EXPECT_GT(canvas->GetSize().y, 0);
  EXPECT_TRUE(gui::shown_messages().empty());
}

TEST(MainWindow, QuitDestroysTheFrameWithoutPrompt) {
  gui::shown_canvas();
  // The reference turns null when the frame is destroyed. wxWidgets defers deleting a top-level
  // window, hence the pumping after the command.
  wxWeakRef<MyFrame> frame = gui::main_frame();
  ASSERT_TRUE(frame);
  gui::send_menu(frame, wxID_EXIT);
  EXPECT_TRUE(gui::pump_until([&] { return !frame; }));
}

TEST(MainWindow, CloseButtonDestroysTheFrame) {
  gui::shown_canvas();
  wxWeakRef<MyFrame> frame = gui::main_frame();
  ASSERT_TRUE(frame);
  frame->Close();
  EXPECT_TRUE(gui::pump_until([&] { return !frame; }));
}

}  // namespace brismere
