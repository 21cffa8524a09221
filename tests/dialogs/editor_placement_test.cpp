/*
 * Runs place_editor on a table of screens and compares each result with an exact rectangle. Every
 * case gives a window size, the main window, the work area and the rectangles of editors already
 * open. The input is plain numbers, so the display the tests run on plays no part.
 */
#include "dialogs/editor_placement.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace brismere {

namespace {

bool operator==(const screen_rect& a, const screen_rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::string shown(const screen_rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.width) +
         " x " + std::to_string(r.height);
}

struct placement_case {
  const char* name;
  int width, height;
  screen_rect main_window;
  screen_rect work_area;
  std::vector<screen_rect> open_editors;
  screen_rect expected;
};

}  // namespace

TEST(EditorPlacement, BesideTheMainWindowWhereThereIsRoomElseCoveringItLeast) {
  const screen_rect main_window{50, 50, 640, 480};
  const screen_rect screen{0, 0, 1024, 768};
  // Right of the main window starts at 50 + 640 = 690, below it at 50 + 480 = 530. The 470 x 300
  // editor fits neither: 690 + 470 > 1024 and 530 + 300 > 768. Moved up to 768 - 300 = 468 it
  // covers 62 rows by 470; moved left to 554 it would cover 136 columns by 300, which is more.
  const placement_case cases[] = {
      {"room on the right", 165, 160, main_window, screen, {}, {690, 50, 165, 160}},
      {"no room on the right: the left", 300, 200, {700, 50, 300, 400}, screen, {},
       {400, 50, 300, 200}},
      {"a second editor goes below the main window, clear of the first", 165, 160, main_window,
       screen, {{690, 50, 165, 160}}, {50, 530, 165, 160}},
      {"then beside or below the open ones", 165, 160, main_window, {0, 0, 1024, 600},
       {{690, 50, 165, 160}}, {690, 210, 165, 160}},
      {"too big for any side: the least cover, inside the screen", 470, 300, main_window, screen,
       {}, {50, 468, 470, 300}},
      {"a work area beside a panel and below a bar", 165, 160, {100, 30, 900, 400},
       {100, 30, 924, 738}, {}, {100, 430, 165, 160}},
      {"a window larger than the screen keeps its corner on it", 2000, 2000, main_window, screen,
       {}, {0, 0, 2000, 2000}},
  };
  for (const placement_case& c : cases) {
    SCOPED_TRACE(c.name);
    const screen_rect placed =
        place_editor(c.width, c.height, c.main_window, c.work_area, c.open_editors);
    EXPECT_TRUE(placed == c.expected) << shown(placed);
  }
}

}  // namespace brismere
