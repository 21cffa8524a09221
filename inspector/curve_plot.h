#pragma once

#include <functional>
#include <vector>

#include "engine/size_curve.h"
#include "inspector/dragged_marks.h"

namespace brismere {

// A small plot of a curve over a particle's life: key 0 to 1 across, the
// factor up from 0, its points as dots joined by straight lines, the
// selected point drawn larger. Pressing on a point selects it and dragging
// moves it; pressing elsewhere asks for a point there; Delete asks to remove
// the selected one. The plot only reports: its owner edits, then shows the
// new points. Without points it shows the words it is given.
class curve_plot : public dragged_marks {
 public:
  struct plot_handlers {
    std::function<void(int index)> select;
    std::function<void(size_point point)> add;
    std::function<void()> begin_move;
    std::function<void(size_point point)> move;
    std::function<void()> end_move;
    std::function<void()> remove;
  };

  curve_plot(wxWindow* parent, plot_handlers handlers);

  // `points` empty: no curve, and `absent_text` says what stands instead.
  void show_points(std::vector<size_point> points, int selected, const wxString& absent_text);

  // Where a point is drawn, and the point a place in the plot stands for.
  wxPoint place_of(const size_point& point) const;
  size_point point_at(const wxPoint& place) const;

 private:
  // The factor at the plot's top edge: room above the highest point.
  float top_factor() const;
  wxRect plot_area() const;
  int point_under(const wxPoint& place) const;
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void move_to(const wxPoint& place) override;

  plot_handlers handlers_;
  std::vector<size_point> points_;
  wxString absent_text_;
  // Kept through a drag so that the scale does not run away from the hand.
  float drag_top_ = 0;
};

}  // namespace brismere
