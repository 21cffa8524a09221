#pragma once

#include <functional>
#include <vector>

#include "inspector/dragged_marks.h"

namespace brismere {

// The stops of a gradient under its strip: one marker per point at its key
// (0 at the left edge, 1 at the right), filled with its colour, the selected
// one drawn larger. Pressing on a marker selects it and dragging moves its
// key; a double click asks to recolour it; Delete asks to remove the
// selected one. The bar only reports: its owner edits and then shows the
// new stops.
class stop_bar : public dragged_marks {
 public:
  struct stop {
    float key;
    wxColour colour;
  };
  struct stop_handlers {
    std::function<void(int index)> select;
    std::function<void()> begin_move;
    std::function<void(float key)> move;
    std::function<void()> end_move;
    std::function<void()> recolour;
    std::function<void()> remove;
  };

  stop_bar(wxWindow* parent, stop_handlers handlers);

  void show_stops(std::vector<stop> stops, int selected);

  // How far key 0 and key 1 sit inside the bar's edges: half a marker, so
  // that the end stops show whole. A strip above lines up when inset as far.
  int inset() const;

  // The key at column `x` of the bar, clamped into [0, 1].
  float key_at(int x) const;
  // The column of `key`.
  int column_of(float key) const;

 private:
  int stop_under(int x) const;
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void move_to(const wxPoint& place) override;
  // A stop moves along the bar only: the mouse leaves its press sideways.
  bool left_press(const wxPoint& press, const wxPoint& place) const override {
    return place.x != press.x;
  }

  stop_handlers handlers_;
  std::vector<stop> stops_;
};

}  // namespace brismere
