/*
 * Draws a scrolling grid of named pictures and keeps one index as the selection. CellRect maps an
 * index to its place on the unscrolled area, and CellAt maps a mouse point back to an index;
 * painting, clicks and scrolling rest on them. Mouse and keys change the selection through Select,
 * which ignores an index past the end, and opening is left to the callback given at construction.
 * Pictures arrive separately from the names and can be replaced while the grid is shown.
 */
#include "gallery/thumbnail_grid.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace brismere {

thumbnail_grid::thumbnail_grid(wxWindow* parent, std::vector<wxString> names, int picture_side,
                               std::function<void()> open)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxVSCROLL | wxWANTS_CHARS | wxBORDER_THEME),
      names_(std::move(names)),
      picture_side_(picture_side),
      open_(std::move(open)) {
  // wxAutoBufferedPaintDC needs this style; OnPaint then clears the whole background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  const wxSize cell = CellSize();
  const int rows = int((names_.size() + columns - 1) / columns);
  SetVirtualSize(cell.x * columns, cell.y * rows);
  SetMinClientSize(wxSize(cell.x * columns, cell.y * std::clamp(rows, 1, rows_shown)));
  SetScrollRate(0, cell.y / 4);
  Bind(wxEVT_PAINT, &thumbnail_grid::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &thumbnail_grid::OnLeftDown, this);
  Bind(wxEVT_LEFT_DCLICK, &thumbnail_grid::OnLeftDoubleClick, this);
  Bind(wxEVT_KEY_DOWN, &thumbnail_grid::OnKeyDown, this);
}

wxSize thumbnail_grid::CellSize() const {
  const int gap = FromDIP(10);
  // With a gap of 10, pictures of 96 and text 16 high, a cell is 116 by 142.
  return wxSize(picture_side_ + 2 * gap, picture_side_ + GetCharHeight() + 3 * gap);
}

wxRect thumbnail_grid::CellRect(std::size_t index) const {
  const wxSize cell = CellSize();
  return wxRect(wxPoint(int(index % columns) * cell.x, int(index / columns) * cell.y), cell);
}

std::size_t thumbnail_grid::CellAt(const wxPoint& point) const {
  const wxPoint at = CalcUnscrolledPosition(point);
  const wxSize cell = CellSize();
  // Right of the last column the division below would give column 4, which is the first cell of
  // the next row.
  if (at.x < 0 || at.y < 0 || at.x >= cell.x * columns) return names_.size();
  const std::size_t index = std::size_t(at.y / cell.y) * columns + std::size_t(at.x / cell.x);
  return std::min(index, names_.size());
}

void thumbnail_grid::ShowPictures(const std::vector<wxBitmap>& pictures) {
  pictures_ = pictures;
  Refresh(false);
}

void thumbnail_grid::Select(std::size_t index) {
  // CellAt gives the count for empty space, so a click there leaves the selection as it was.
  if (index >= names_.size()) return;
  selection_ = index;
  // The selected cell scrolls into sight.
  const wxRect cell = CellRect(index);
  int step_x = 0, step_y = 1;
  GetScrollPixelsPerUnit(&step_x, &step_y);
  const wxPoint top = CalcUnscrolledPosition(wxPoint(0, 0));
  const int height = GetClientSize().y;
  if (step_y > 0 && cell.GetTop() < top.y) Scroll(-1, cell.GetTop() / step_y);
  // Rounds up to the first scroll step that shows the cell's bottom: bottom 499, height 360 and
  // step 30 give 169 / 30 = 5, so the view starts at 150 and ends at 509.
  if (step_y > 0 && cell.GetBottom() > top.y + height)
    Scroll(-1, (cell.GetBottom() - height + step_y) / step_y);
  Refresh(false);
}

void thumbnail_grid::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  // Shifts the origin by the scroll position, so that CellRect's unscrolled places can be drawn as
  // they are.
  DoPrepareDC(dc);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  dc.SetFont(GetFont());
  const int gap = FromDIP(10);
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  for (std::size_t i = 0; i < names_.size(); ++i) {
    const wxRect cell = CellRect(i);
    const wxRect picture(cell.GetLeft() + gap, cell.GetTop() + gap, picture_side_, picture_side_);
    const wxRect label(cell.GetLeft(), picture.GetBottom() + gap / 2, cell.GetWidth(),
                       GetCharHeight() + gap / 2);
    const bool selected = i == selection_;
    if (selected) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(highlight));
      // Inflate changes its rectangle, hence the copy. The picture drawn next covers the middle
      // and leaves a border.
      dc.DrawRectangle(wxRect(picture).Inflate(gap / 3));
      dc.DrawRectangle(label);
    }
    if (i < pictures_.size() && pictures_[i].IsOk()) {
      dc.DrawBitmap(pictures_[i], picture.GetTopLeft());
    } else {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(*wxBLACK_BRUSH);
      dc.DrawRectangle(picture);
    }
    dc.SetTextForeground(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT
                                                               : wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawLabel(names_[i], label, wxALIGN_CENTRE);
  }
}

void thumbnail_grid::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  Select(CellAt(event.GetPosition()));
}

void thumbnail_grid::OnLeftDoubleClick(wxMouseEvent& event) {
  const std::size_t index = CellAt(event.GetPosition());
  if (index >= names_.size()) return;
  Select(index);
  open_();
}

void thumbnail_grid::OnKeyDown(wxKeyEvent& event) {
  const std::size_t count = names_.size();
  std::size_t next = selection_;
  switch (event.GetKeyCode()) {
    case WXK_LEFT: if (next > 0) --next; break;
    case WXK_RIGHT: if (next + 1 < count) ++next; break;
    case WXK_UP: if (next >= columns) next -= columns; break;
    // With 6 names, down from 1 goes to 5, but from 2 it stays, as 6 is past the end.
    case WXK_DOWN: if (next + columns < count) next += columns; break;
    case WXK_HOME: next = 0; break;
    case WXK_END: if (count > 0) next = count - 1; break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      if (count > 0) open_();
      return;
    default:
      // Tab, Escape and the rest go on to the dialog.
      event.Skip();
      return;
  }
  Select(next);
}

}  // namespace brismere
