/*
 * Puts a picture cell at the front of a list view's first column and fills it with a row's colour
 * on demand. GTK calls the cell data function for a row it needs; that function finds the row's
 * point through a borrowed vector, builds a new pixbuf and hands it to the one renderer the rows
 * share. No swatch is kept, so a changed colour appears at the next redraw. Taking the data
 * function away ends the reading of the points.
 */
#include "dialogs/row_swatches.h"

#include <algorithm>
#include <cstddef>

#include <gtk/gtk.h>
#include <wx/image.h>

#include "engine/packed_color.h"
#include "wx_images/checkerboard.h"

namespace brismere {

namespace {

constexpr int checker_cell = 4;

// What the cell data function gets from GTK. The points are borrowed, while the struct itself
// belongs to the column's data function and is deleted with it.
struct swatch_source {
  const std::vector<color_point>* points;
  int height;
};

// The caller owns the returned reference. At a height of 16 the swatch is 32 wide: x from 0 to 15
// gets alpha 255, x from 16 to 31 the colour's own alpha.
GdkPixbuf* swatch_of(const color4& color, int swatch_height) {
  const int swatch_width = 2 * swatch_height;
  const packed_color packed = pack_color(color);
  wxImage swatch(swatch_width, swatch_height);
  swatch.SetRGB(wxRect(0, 0, swatch_width, swatch_height), packed.r, packed.g, packed.b);
  swatch.InitAlpha();
  for (int y = 0; y < swatch_height; ++y) {
    for (int x = 0; x < swatch_width; ++x) swatch.SetAlpha(x, y, x < swatch_width / 2 ? 255 : packed.a);
  }
  flatten_over_checkerboard(swatch, checker_cell);
  // A dark rim, so that a light colour still shows where its swatch ends.
  for (int x = 0; x < swatch_width; ++x) {
    swatch.SetRGB(x, 0, 96, 96, 96);
    swatch.SetRGB(x, swatch_height - 1, 96, 96, 96);
  }
  for (int y = 0; y < swatch_height; ++y) {
    swatch.SetRGB(0, y, 96, 96, 96);
    swatch.SetRGB(swatch_width - 1, y, 96, 96, 96);
  }
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, swatch_width, swatch_height);
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  const unsigned char* rgb = swatch.GetData();
  for (int y = 0; y < swatch_height; ++y) {
    // Copied row by row because a pixbuf may pad its rows, while wxImage packs them: 32 pixels
    // take 96 bytes here, but the stride may be larger.
    std::copy_n(rgb + std::size_t(y) * swatch_width * 3, swatch_width * 3, pixels + y * stride);
  }
  return pixbuf;
}

void set_row_swatch(GtkTreeViewColumn*, GtkCellRenderer* renderer, GtkTreeModel* model,
                    GtkTreeIter* row, gpointer data) {
  const auto* source = static_cast<const swatch_source*>(data);
  const std::vector<color_point>* points = source->points;
  GtkTreePath* path = gtk_tree_model_get_path(model, row);
  const int index = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  if (index < 0 || std::size_t(index) >= points->size()) {
    // The renderer still holds the swatch of the row drawn before, so a row without a point must
    // clear it.
    g_object_set(renderer, "pixbuf", nullptr, nullptr);
    return;
  }
  GdkPixbuf* swatch = swatch_of((*points)[std::size_t(index)].color, source->height);
  g_object_set(renderer, "pixbuf", swatch, nullptr);
  // The renderer took its own reference; without this release every drawn row would leak a pixbuf.
  g_object_unref(swatch);
}

}  // namespace

void show_row_swatches(_GtkTreeView* view, const std::vector<color_point>* points, int height) {
  GtkTreeViewColumn* column = gtk_tree_view_get_column(view, 0);
  if (!column) return;
  GtkCellRenderer* renderer = gtk_cell_renderer_pixbuf_new();
  g_object_set(renderer, "xpad", 3, nullptr);
  gtk_tree_view_column_pack_start(column, renderer, FALSE);
  // Packing put the cell after the text's; stop_row_swatches relies on finding it at position 0.
  gtk_cell_layout_reorder(GTK_CELL_LAYOUT(column), renderer, 0);
  gtk_tree_view_column_set_cell_data_func(
      column, renderer, set_row_swatch, new swatch_source{points, std::max(8, height)},
      [](gpointer source) { delete static_cast<swatch_source*>(source); });
}

void stop_row_swatches(_GtkTreeView* view) {
  GtkTreeViewColumn* column = view ? gtk_tree_view_get_column(view, 0) : nullptr;
  if (!column) return;
  GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
  // The swatch renderer was put first.
  if (cells && GTK_IS_CELL_RENDERER_PIXBUF(cells->data)) {
    auto* renderer = static_cast<GtkCellRenderer*>(cells->data);
    // Replacing the function also runs the deleter given with it, which frees the swatch_source.
    gtk_tree_view_column_set_cell_data_func(column, renderer, nullptr, nullptr, nullptr);
    g_object_set(renderer, "pixbuf", nullptr, nullptr);
  }
  g_list_free(cells);
}

}  // namespace brismere
