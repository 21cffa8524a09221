#include "tools/gui_driver/screen_pixels.h"

// Reading a window's pixels back from the display goes through GTK itself,
// apart from the other helpers, so that users of those need no GTK headers.
#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace brismere {

namespace gui {

wxImage screen_pixels(wxWindow* window) {
  wxWindow* top = wxGetTopLevelParent(window);
  if (!top) return wxImage();
  GdkWindow* top_window = gtk_widget_get_window(top->GetHandle());
  if (!top_window) return wxImage();
  int origin_x = 0;
  int origin_y = 0;
  gdk_window_get_origin(top_window, &origin_x, &origin_y);
  const wxPoint at = window->GetScreenPosition();
  const wxSize size = window->GetSize();
  GdkPixbuf* shown =
      gdk_pixbuf_get_from_window(top_window, at.x - origin_x, at.y - origin_y, size.x, size.y);
  if (!shown) return wxImage();
  const int width = gdk_pixbuf_get_width(shown);
  const int height = gdk_pixbuf_get_height(shown);
  const int stride = gdk_pixbuf_get_rowstride(shown);
  const int channels = gdk_pixbuf_get_n_channels(shown);
  const guchar* in = gdk_pixbuf_get_pixels(shown);
  wxImage image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const guchar* pixel = in + y * stride + x * channels;
      image.SetRGB(x, y, pixel[0], pixel[1], pixel[2]);
    }
  }
  g_object_unref(shown);
  return image;
}

}  // namespace gui

}  // namespace brismere
