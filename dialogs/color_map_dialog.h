#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "document/change_signal.h"
#include "engine/color_point.h"

class wxBoxSizer;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxStaticText;

namespace brismere {

class color_map;
class edit_session;
class color_map_strip;
struct standard_emitter;

// A modeless editor for the live emitter's colour map: a list of its points,
// each with a swatch of its colour, a strip of the whole map from birth to
// death, one row to type a new point and one to edit the selected point.
// Every add, change and delete replaces the emitter's map at once with the
// dialog's own list, as an edit that can be undone, so the running simulation uses it from
// its next step. The list follows changes made elsewhere. Each menu choice
// opens a new one; nothing keeps it.
class ColorMapDialog : public wxDialog {
 public:
  // A field editing a float.
  class FloatCtrl : public wxTextCtrl {
   public:
    FloatCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, float* value);

    // Stores the typed number, or shows the value in force again ("%.2f")
    // and returns why the text was refused.
    std::string update_value();

    float* value;
  };

  // A field editing a float that holds a whole number (a colour component).
  class Int_to_FloatCtrl : public wxTextCtrl {
   public:
    // `label` names the component in a refusal ("Red takes ...").
    Int_to_FloatCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, float* value,
                     const char* label);

    // Stores the typed whole number, or shows the value in force again,
    // truncated toward zero ("%d"), and returns why the text was refused.
    std::string update_value();

    float* value;
    const char* label;
  };

  // The list of points: row i shows work_points[i], its text and a swatch.
  class ColorMapBox : public wxListBox {
   public:
    ColorMapBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                const color_map* target);
    ~ColorMapBox() override;

    // Takes the points of the target map and shows them. Clears the
    // selection.
    void reload();

    // The map the list edits: the live emitter's, changed through the edit
    // session only.
    const color_map* target;
    std::vector<color_point> work_points;

   private:
    void show_rows();
  };

  // The five fields of one row of point values, committed in this order, and
  // the picker that sets r, g and b at once.
  struct point_fields {
    FloatCtrl* key;
    std::array<Int_to_FloatCtrl*, 4> components;  // r, g, b, a
    wxColourPickerCtrl* picker = nullptr;

    // Returns why a text was refused, the first field's reason; empty when
    // every field's text was taken.
    std::string update_values();
    // The fields show `point` and can be typed in; with `keep_typed`, a
    // field the user is typing in keeps its text.
    void show(const color_point& point, bool keep_typed);
    // The fields show nothing and take no typing: there is no point to edit.
    void clear();
    // The picker shows the colour of `point`, without its alpha.
    void show_color(const color_point& point);
  };

  ColorMapDialog(wxWindow* parent, edit_session* session);

  // Shows the emitter's points after a change made elsewhere, keeping the
  // selected row; the selected point's fields show that row's values, except
  // a field the user is typing in.
  void show_current_settings();

  // The stream's default general form: 0.3 gives "0.3", 1 gives "1".
  static std::string float_to_text(float value);
  static std::string int_to_text(int value);

  edit_session* session;
  const standard_emitter* emitter;
  color_point selected_point;
  point_fields selected_fields;
  color_point new_point;
  point_fields new_fields;
  ColorMapBox* box;
  color_map_strip* strip;
  // Why the last text was refused; empty once a value is taken.
  wxStaticText* refusal_line;

 private:
  // The refusal line shows `refusal` (empty: nothing was refused).
  void show_refusal(const std::string& refusal);
  point_fields add_point_row(wxBoxSizer* layout, const char* title, int first_id,
                             color_point& point);
  // Replaces the emitter's map with one built from the list, as the edit
  // named `name`, then shows the map's normalised points.
  void apply_edit(const char* name);
  // The selected row's fields show the selected point, taken from the list,
  // (with `keep_typed`, except those the user is typing in), or are cleared
  // while no row is selected: fields left showing a deleted point would take
  // typing that changes nothing.
  void show_selection(bool keep_typed);
  // After the list has been rebuilt from the emitter's map.
  void show_map_changed();

  void OnSelectPoint(wxCommandEvent& event);
  void OnDeletePoint(wxCommandEvent& event);
  void OnAddPoint(wxCommandEvent& event);
  void OnChangePoint(wxCommandEvent& event);
  void OnNewFieldEnter(wxCommandEvent& event);
  void OnPickColor(wxColourPickerEvent& event);

  change_signal::subscription settings_followed_;

  wxDECLARE_EVENT_TABLE();
};

}  // namespace brismere
