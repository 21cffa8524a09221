#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "gallery/effect_templates.h"

namespace brismere {

class thumbnail_grid;
class thumbnail_player;

// What the gallery needs of the view: its context made current (false when
// it cannot be), and a texture name's texture in that context.
struct thumbnail_context {
  std::function<bool()> make_current;
  std::function<std::optional<std::uint32_t>(const std::string& name)> texture_of;
};

// File > New from Template's gallery: a grid of the templates, each a small
// picture that plays the effect (thumbnail_player, in the view's context,
// only while the gallery is shown) with its name under it. A click or the
// arrow keys select one; a double-click, Enter or Open opens it; Escape or
// Cancel opens none. A template that cannot be read is left out.
class template_gallery : public wxDialog {
 public:
  template_gallery(wxWindow* parent, const std::vector<effect_template>& templates,
                   thumbnail_context context);
  ~template_gallery() override;

  // The templates shown, in their order; the selected one (the first at
  // first), which Open opens.
  const std::vector<effect_template>& shown_templates() const { return shown_; }
  std::size_t selection() const;
  const effect_template* chosen() const;

  // The pictures as last drawn, one per template shown.
  const std::vector<wxBitmap>& pictures() const { return pictures_; }

  // The most pictures a second the thumbnails play at. The effects run at
  // 60 steps a second of wall time whatever the pictures' rate, as
  // everywhere.
  static constexpr int pictures_per_second = 15;
  // The share of a core the pictures may take: after each picture the next
  // waits long enough to keep to it, so a slow renderer shows fewer
  // pictures a second instead of taking more.
  static constexpr double most_of_a_core = 0.2;

 private:
  void OnTimer(wxTimerEvent& event);
  void OnShow(wxShowEvent& event);
  // Steps every effect on and draws its picture.
  void PlayOn(int steps);

  thumbnail_context context_;
  std::vector<effect_template> shown_;
  std::unique_ptr<thumbnail_player> player_;
  std::vector<wxBitmap> pictures_;
  thumbnail_grid* grid_ = nullptr;
  wxTimer timer_{this};
  std::chrono::steady_clock::time_point last_picture_;
  // Steps the wall time has called for and the pictures have not run yet.
  double owed_steps_ = 0;
};

}  // namespace brismere
