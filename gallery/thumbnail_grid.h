#pragma once

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

namespace brismere {

// The gallery's face: pictures in rows of four, each with its name under
// it, one of them selected. A click selects; the arrow keys, Home and End
// move the selection; a double-click or Enter opens the selected one.
class thumbnail_grid : public wxScrolledCanvas {
 public:
  static constexpr int columns = 4;
  // The rows shown at once; more scroll.
  static constexpr int rows_shown = 3;

  // Pictures are `picture_side` pixels square (in the window's own units);
  // `open` is called to open the selected one.
  thumbnail_grid(wxWindow* parent, std::vector<wxString> names, int picture_side,
                 std::function<void()> open);

  // Shows `pictures`, one per name.
  void ShowPictures(const std::vector<wxBitmap>& pictures);

  std::size_t Selection() const { return selection_; }
  void Select(std::size_t index);

 private:
  wxSize CellSize() const;
  wxRect CellRect(std::size_t index) const;
  // The cell under the window point `point`, or the count when none is.
  std::size_t CellAt(const wxPoint& point) const;

  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);

  std::vector<wxString> names_;
  std::vector<wxBitmap> pictures_;
  int picture_side_;
  std::function<void()> open_;
  std::size_t selection_ = 0;
};

}  // namespace brismere
