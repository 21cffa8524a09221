/*
 * Picks where a new editor window opens by trying spots beside the main window and beside each
 * open editor. Every candidate is first moved into the work area, then scored by how much it
 * covers there. Covering less of the main window counts first, covering less of the editors
 * second.
 */
#include "dialogs/editor_placement.h"

#include <algorithm>

namespace brismere {

namespace {

long long overlap(const screen_rect& a, const screen_rect& b) {
  const long long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const long long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  // Both sides are tested, since two negative ones would multiply to a positive area.
  return w > 0 && h > 0 ? w * h : 0;
}

// Inside the area where it fits; a window larger than the area keeps its top
// left corner inside, so that its caption stays reachable.
int clamped(int start, int length, int area_start, int area_length) {
  // In an area from 0 to 1920, a start of 1800 with length 400 becomes 1520. With length 2000 the
  // inner minimum is at most -80, and the outer maximum returns 0.
  return std::max(area_start, std::min(start, area_start + area_length - length));
}

screen_rect inside(screen_rect r, const screen_rect& area) {
  r.x = clamped(r.x, r.width, area.x, area.width);
  r.y = clamped(r.y, r.height, area.y, area.height);
  return r;
}

}  // namespace

screen_rect place_editor(int width, int height, const screen_rect& main_window,
                         const screen_rect& work_area,
                         const std::vector<screen_rect>& open_editors) {
  const screen_rect& m = main_window;
  std::vector<screen_rect> candidates = {
      {m.x + m.width, m.y, width, height},
      {m.x - width, m.y, width, height},
      {m.x, m.y + m.height, width, height},
      {m.x, m.y - height, width, height},
  };
  for (const screen_rect& open : open_editors) {
    candidates.push_back({open.x, open.y + open.height, width, height});
    candidates.push_back({open.x + open.width, open.y, width, height});
  }
  screen_rect best{};
  long long best_on_main = -1;
  long long best_on_editors = 0;
  for (const screen_rect& candidate : candidates) {
    const screen_rect placed = inside(candidate, work_area);
    const long long on_main = overlap(placed, main_window);
    long long on_editors = 0;
    for (const screen_rect& open : open_editors) on_editors += overlap(placed, open);
    // The initial -1 makes the first candidate win unopposed. Strict comparisons keep the earlier
    // one on a tie, so the order of the list is the order of preference, starting with the main
    // window's right side.
    if (best_on_main < 0 || on_main < best_on_main ||
        (on_main == best_on_main && on_editors < best_on_editors)) {
      best = placed;
      best_on_main = on_main;
      best_on_editors = on_editors;
    }
  }
  return best;
}

}  // namespace brismere
