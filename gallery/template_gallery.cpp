#include "gallery/template_gallery.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include "gallery/thumbnail_grid.h"
#include "gallery/thumbnail_player.h"
#include "runtime/emitter_reader.h"

namespace brismere {

namespace {

// Small enough that twelve playing effects cost little, large enough to
// tell them apart.
constexpr int picture_side = 96;

}  // namespace

template_gallery::template_gallery(wxWindow* parent, const std::vector<effect_template>& templates,
                                   thumbnail_context context)
    : wxDialog(parent, wxID_ANY, "New from Template"), context_(std::move(context)) {
  // On a display that doubles its pixels the pictures are drawn with twice
  // as many, so that they stay sharp.
  const int side = FromDIP(picture_side);
  const int pixels = int(std::lround(side * GetContentScaleFactor()));
  std::vector<standard_emitter> effects;
  for (const effect_template& t : templates) {
    try {
      effects.push_back(read_standard_emitter(t.file.string()));
      shown_.push_back(t);
    } catch (const std::runtime_error&) {
      // A damaged template is not offered; the others are.
    }
  }
  if (context_.make_current()) {
    try {
      player_ = std::make_unique<thumbnail_player>(pixels, frame_background{});
      for (standard_emitter& effect : effects) {
        effect.texture_id = context_.texture_of(effect.texture_file).value_or(0);
        player_->add(effect);
      }
    } catch (const std::runtime_error&) {
      // Without an offscreen target the names are still there to choose.
      player_.reset();
    }
  }

  std::vector<wxString> names;
  for (const effect_template& t : shown_) names.push_back(wxString::FromUTF8(t.name));
  grid_ = new thumbnail_grid(this, names, side, [this] {
    wxCommandEvent open(wxEVT_BUTTON, wxID_OK);
    open.SetEventObject(this);
    ProcessWindowEvent(open);
  });
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid_, 1, wxEXPAND | wxALL, FromDIP(12));
  wxSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
  if (auto* open = wxDynamicCast(FindWindow(wxID_OK), wxButton)) {
    open->SetLabel("&Open");
    open->Enable(!shown_.empty());
  }
  top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
  SetSizerAndFit(top);
  CentreOnParent();
  grid_->SetFocus();

  PlayOn(0);
  Bind(wxEVT_TIMER, &template_gallery::OnTimer, this);
  Bind(wxEVT_SHOW, &template_gallery::OnShow, this);
}

template_gallery::~template_gallery() {
  timer_.Stop();
  // The offscreen target and the batch belong to the view's context.
  if (player_ && context_.make_current()) player_.reset();
}

std::size_t template_gallery::selection() const { return grid_->Selection(); }

const effect_template* template_gallery::chosen() const {
  return selection() < shown_.size() ? &shown_[selection()] : nullptr;
}

void template_gallery::OnShow(wxShowEvent& event) {
  // The pictures play only while someone can see them.
  if (event.IsShown() && player_) {
    last_picture_ = std::chrono::steady_clock::now();
    timer_.StartOnce(1000 / pictures_per_second);
  } else {
    timer_.Stop();
  }
  event.Skip();
}

void template_gallery::OnTimer(wxTimerEvent&) {
  constexpr double steps_per_second = 60;
  // A stall is not made up for in a burst: a quarter of a second at most.
  constexpr int most_steps = 15;
  const auto now = std::chrono::steady_clock::now();
  owed_steps_ = std::min(owed_steps_ + std::chrono::duration<double>(now - last_picture_).count() *
                                           steps_per_second,
                         double(most_steps));
  last_picture_ = now;
  const int steps = int(owed_steps_);
  owed_steps_ -= steps;
  // The processor time of the whole process, the renderer's threads
  // included, which the picture's read-back waits for.
  const std::clock_t before = std::clock();
  PlayOn(steps);
  const double cost_ms = double(std::clock() - before) * 1000.0 / CLOCKS_PER_SEC;
  timer_.StartOnce(std::max(1000 / pictures_per_second, int(cost_ms / most_of_a_core)));
}

void template_gallery::PlayOn(int steps) {
  if (!player_ || !context_.make_current()) return;
  player_->advance(steps);
  const int pixels = player_->side();
  pictures_.resize(player_->size());
  for (std::size_t i = 0; i < player_->size(); ++i) {
    const std::vector<std::uint8_t>& rgb = player_->draw(i);
    wxImage image(pixels, pixels, false);
    std::copy(rgb.begin(), rgb.end(), image.GetData());
    pictures_[i] = wxBitmap(image, -1, GetContentScaleFactor());
  }
  grid_->ShowPictures(pictures_);
}

}  // namespace brismere
