#include <chrono>

#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/timer.h>

#include "app/my_frame.h"
#include "view/test_gl_canvas.h"
#include "tests/gui/gui_harness.h"

namespace brismere {

namespace {

// How many pixels of the screen's `area` are pure red, read from the root
// window: what the display shows there, whichever window it belongs to.
int red_pixels_on_screen(const wxRect& area) {
  GdkPixbuf* shown = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), area.x, area.y,
                                                area.width, area.height);
  if (!shown) return -1;
  const int stride = gdk_pixbuf_get_rowstride(shown);
  const int channels = gdk_pixbuf_get_n_channels(shown);
  const guchar* pixels = gdk_pixbuf_get_pixels(shown);
  int red = 0;
  for (int y = 0; y < gdk_pixbuf_get_height(shown); ++y) {
    for (int x = 0; x < gdk_pixbuf_get_width(shown); ++x) {
      const guchar* pixel = pixels + y * stride + x * channels;
      red += pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
    }
  }
  g_object_unref(shown);
  return red;
}

}  // namespace

// On an X server without a compositor the view's frames go straight to the
// screen: were they drawn without regard to the windows above the view, a
// menu lying wholly over it would be painted over by the next frame. The
// screen itself is read while the menu stays open and the view keeps
// drawing frames beneath it.
TEST(MenuOverView, AMenuLyingWhollyOverTheRunningViewReachesTheScreen) {
  TestGLCanvas* canvas = gui::shown_canvas();
  ASSERT_NE(canvas, nullptr);
  // Red wherever no particle is: the view's colour, never a menu's.
  canvas->SetBackground({255, 0, 0, 255});
  ASSERT_TRUE(canvas->Running());
  gui::pump(gui::milliseconds(300));
  const wxPoint menu_at(40, 40);
  const wxRect probe(canvas->ClientToScreen(menu_at) + wxPoint(6, 6), wxSize(60, 12));
  ASSERT_GT(red_pixels_on_screen(probe), 600) << "the view is not on the screen to begin with";

  wxMenu menu;
  for (const char* label : {"A menu item over the view", "Another", "And a third"}) {
    menu.Append(wxID_ANY, label);
  }
  int red_under_menu = -1;
  int paints_while_open = 0;
  canvas->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
    ++paints_while_open;
    e.Skip();
  });
  wxTimer reader;
  reader.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    red_under_menu = red_pixels_on_screen(probe);
    gtk_menu_popdown(GTK_MENU(menu.m_menu));
  });
  // Long enough for the view to draw several frames over where the menu is.
  reader.StartOnce(800);
  paints_while_open = 0;
  canvas->PopupMenu(&menu, menu_at);
  EXPECT_GE(paints_while_open, 2) << "the view did not draw while the menu was open";
  EXPECT_EQ(red_under_menu, 0);
}

}  // namespace brismere
