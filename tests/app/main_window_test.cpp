#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include "app/my_frame.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

struct menu_item_case {
  std::string label;
  int id;
};

std::vector<menu_item_case> items_of(wxMenu* menu) {
  std::vector<menu_item_case> items;
  for (wxMenuItem* item : menu->GetMenuItems()) {
    items.push_back({item->GetItemLabel().ToStdString(), item->GetId()});
  }
  return items;
}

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

  // "&Quit" stays last.
  expect_items(bar->GetMenu(0),
               {{"&Print Screen", 132},
                {wxString::FromUTF8("Export &Frames\u2026\tCtrl+Shift+E").ToStdString(), 300},
                {"Open &Recent", 270},
                {"&Quit", 5006}});
  expect_items(bar->GetMenu(1), {{"&Undo\tCtrl+Z", wxID_UNDO}, {"&Redo\tCtrl+Shift+Z", wxID_REDO}});
  expect_items(bar->GetMenu(2), {{"&Export Particle Info", 155},
                                 {"&Import Particle Info", 156},
                                 {"&Change Perspective Matrix", 150},
                                 {"&Change Bitmap", 153},
                                 {"&Change Paramaters", 152},
                                 {"&Change Color Map", 154}});
  expect_items(bar->GetMenu(4), {{"&Status Bar", 290},
                                 {"&Handles", 292},
                                 {"&Background Colour...", 291},
                                 {"", wxID_SEPARATOR},
                                 {"&Reload Textures\tF5", 271}});
}

TEST(MainWindow, OpensTitledAtItsSizeWithTheCanvasFillingTheClientArea) {
  MyFrame* frame = gui::main_frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetTitle(), "Brismere");
  EXPECT_EQ(frame->GetName(), "frame");
  EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
  EXPECT_EQ(frame->GetSize(), wxSize(640, 480));
  EXPECT_TRUE(frame->IsShown());

  TestGLCanvas* canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->GetParent(), frame);
  EXPECT_EQ(canvas->GetName(), "TestGLCanvas");
  EXPECT_EQ(canvas->GetSize(), frame->GetClientSize());
}

TEST(MainWindow, QuitDestroysTheFrameWithoutPrompt) {
  gui::shown_canvas();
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
