#pragma once

#include <vector>

#include <wx/colour.h>

#include "engine/color_point.h"
#include "inspector/inspector_field.h"

class wxFlexGridSizer;
class wxTextCtrl;
class wxWindow;

namespace brismere {

class color_map_strip;
class stop_bar;

// The colour over a particle's life as a gradient: the colour map's strip,
// its points as stops under it, and the selected stop's key and alpha as
// fields of their own. A click on the strip adds a point with the colour
// there; dragging a stop moves its key (one undo step); a double click
// opens the toolkit's colour dialog for its red, green and blue; Delete
// removes the selected stop, never the last. Edits go through the session
// under the names the "Edit Color Map" dialog gives them, so that the two
// are one editor of the same points.
class colour_gradient : public inspector_field {
 public:
  colour_gradient(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                  field_context context);

  void show(const emitter_settings& settings) override;

  color_map_strip* strip() const { return strip_; }
  stop_bar* stops() const { return stops_; }
  wxTextCtrl* key_field() const { return key_; }
  wxTextCtrl* alpha_field() const { return alpha_; }

  // What the user's gestures do, for the tests and the soak as for the
  // mouse: each is one edit.
  void add_point_at(float key);
  void move_selected_to(float key);
  void recolour_selected(const wxColour& colour);
  void remove_selected();

 private:
  std::vector<color_point> points() const;
  // Edits the map to `points` and keeps `kept` (a point of them) selected
  // wherever the map sorts it.
  void edit_points(const char* name, std::vector<color_point> points, const color_point& kept);
  void show_selected();
  void choose_colour();
  void commit_key();
  void commit_alpha();

  field_context context_;
  color_map_strip* strip_;
  stop_bar* stops_;
  wxTextCtrl* key_;
  wxTextCtrl* alpha_;
  int selected_ = 0;
};

}  // namespace brismere
