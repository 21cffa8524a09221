#pragma once

#include <functional>
#include <optional>

#include <wx/window.h>

namespace brismere {

// A small control of marks that the mouse selects and drags, such as a
// gradient's stops or a curve's points, which its owner edits. A drag holds
// the mouse from the press until the button comes up or the toolkit takes
// the mouse away, and moves the mark only once the mouse has left the
// press, so that a click selects without moving; Delete or Backspace asks
// to remove the selected mark. The focus shows, so the control repaints as
// it comes and goes. Where the marks stand and how they are drawn are the
// subclass's.
class dragged_marks : public wxWindow {
 public:
  struct drag_reports {
    std::function<void()> begin_move;
    std::function<void()> end_move;
    std::function<void()> remove;
  };

  int selected() const { return selected_; }

 protected:
  dragged_marks(wxWindow* parent, drag_reports reports);

  void select(int index) { selected_ = index; }
  // Starts moving the selected mark, pressed at `press`.
  void begin_move(const wxPoint& press);
  bool moving() const { return moving_; }

 private:
  // Moves the selected mark for the mouse at `place`.
  virtual void move_to(const wxPoint& place) = 0;
  // Whether the mouse at `place` has left the press at `press`.
  virtual bool left_press(const wxPoint& press, const wxPoint& place) const {
    return place != press;
  }

  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void EndMove();

  drag_reports reports_;
  int selected_ = -1;
  bool moving_ = false;
  // Until the mouse leaves it, where the press was.
  std::optional<wxPoint> press_;
};

}  // namespace brismere
