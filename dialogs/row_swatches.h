#pragma once

#include <vector>

#include "engine/color_point.h"

struct _GtkTreeView;

namespace brismere {

// Puts a swatch before the text of each row of a GTK list view: row i shows
// the colour of points[i] as particles are drawn with it, its left half
// opaque and its right half with its alpha over a checkerboard. The rows'
// texts stay as they are. Swatches are `height` pixels high (a line of text)
// and twice as wide. `points` must live until stop_row_swatches.
void show_row_swatches(_GtkTreeView* view, const std::vector<color_point>* points, int height);

// Stops reading the points: GTK may draw the view once more while it is being
// destroyed, after the points have gone.
void stop_row_swatches(_GtkTreeView* view);

}  // namespace brismere
