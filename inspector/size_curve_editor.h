#pragma once

#include <vector>

#include "engine/size_curve.h"
#include "inspector/inspector_field.h"

class wxCheckBox;
class wxChoice;
class wxFlexGridSizer;
class wxTextCtrl;
class wxWindow;

namespace brismere {

class curve_plot;

// The size over a particle's life as a small curve: drag a point to move
// it (one undo step), click elsewhere in the plot to add one, Delete
// removes the selected one (never the last); its key and factor as fields of
// their own; a few presets; and a check box that turns the curve on (flat at
// the start size) or off (the growth applies again). Every change is the
// edit "Change Size over Life".
class size_curve_editor : public inspector_field {
 public:
  size_curve_editor(wxWindow* parent, wxFlexGridSizer& rows, const setting_row& row,
                    field_context context);

  void show(const emitter_settings& settings) override;

  curve_plot* plot() const { return plot_; }
  wxCheckBox* curve_on() const { return curve_on_; }
  wxChoice* presets() const { return presets_; }
  wxTextCtrl* key_field() const { return key_; }
  wxTextCtrl* factor_field() const { return factor_; }

  // What the user's gestures do, for the tests and the soak as for the
  // mouse: each is one edit.
  void turn_on(bool on);
  void add_point(size_point point);
  void move_selected_to(size_point point);
  void remove_selected();
  void apply_preset(int index);

  // The presets' names, in the list's order.
  static const std::vector<const char*>& preset_names();

 private:
  std::vector<size_point> points() const;
  void edit_points(std::vector<size_point> points, const size_point& kept);
  void show_selected();
  void commit_point_fields();

  const setting_row& row_;
  field_context context_;
  curve_plot* plot_;
  wxCheckBox* curve_on_;
  wxChoice* presets_;
  wxTextCtrl* key_;
  wxTextCtrl* factor_;
  int selected_ = 0;
};

}  // namespace brismere
