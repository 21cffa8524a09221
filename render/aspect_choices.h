#pragma once

#include <array>

#include "engine/view_box.h"

namespace brismere {

// The two zoom levels of the view, in the order the projection dialog lists
// them: an entry's index is the zoom choice the edit session keeps.
// Both are 4:3 boxes; "4x3" shows the middle half of "8x6". A picture of
// another shape shows more of the scene along its longer side (fitted_view).
inline constexpr std::array<const char*, 2> aspect_choices = {"8x6", "4x3"};

// Choice 0 is "8x6"; any other value falls back to "4x3".
inline constexpr view_box zoom_box(int choice) {
  return choice == 0 ? view_box{-4, 4, -3, 3} : view_box{-2, 2, -1.5, 1.5};
}

}  // namespace brismere
