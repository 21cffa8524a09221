#pragma once

#include <array>

namespace brismere {

// The two zoom levels of the view, in the order the projection dialog lists
// them: an entry's index is the zoom choice the edit session keeps.
// Both keep the 4:3 shape; "4x3" shows the middle half of "8x6".
inline constexpr std::array<const char*, 2> aspect_choices = {"8x6", "4x3"};

struct ortho_box {
  double left, right, bottom, top, near_plane, far_plane;
};

// Choice 0 is "8x6"; any other value falls back to "4x3".
inline constexpr ortho_box projection_for_choice(int choice) {
  return choice == 0 ? ortho_box{-4, 4, -3, 3, -1, 2} : ortho_box{-2, 2, -1.5, 1.5, -1, 2};
}

}  // namespace brismere
