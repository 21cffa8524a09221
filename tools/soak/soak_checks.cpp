#include "tools/soak/soak_checks.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>

#include <wx/dialog.h>

#include "app/my_frame.h"
#include "engine/spare_room.h"
#include "engine/standard_emitter.h"
#include "view/test_gl_canvas.h"
#include "tools/gui_driver/event_loop.h"
#include "tools/gui_driver/main_window.h"
#include "tools/soak/soak_failure.h"

namespace brismere {

namespace {

std::string pending_assert;

// A figure of /proc/self/status in MB ("VmHWM", "VmRSS").
std::size_t status_mb(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      std::size_t kb = 0;
      status >> kb;
      return kb / 1024;
    }
  }
  return 0;
}

// Runs the live effect's next step: the one paused steps once, the one
// running is waited for.
void run_next_step(effect_document& document) {
  if (document.player().paused()) {
    document.step_once(frame_loop_now());
    return;
  }
  const std::int64_t before = document.player().steps_since_restart();
  gui::pump_until([&document, before] { return document.player().steps_since_restart() != before; });
}

}  // namespace

soak_checks::soak_checks(std::size_t peak_rss_limit_mb)
    : peak_limit_mb_(peak_rss_limit_mb), rss_before_burst_mb_(status_mb("VmRSS")) {}

void soak_checks::note_toolkit_assert(const char* where) {
  if (pending_assert.empty()) pending_assert = where;
}

void soak_checks::after_action() {
  if (!pending_assert.empty()) {
    const std::string where = pending_assert;
    pending_assert.clear();
    throw soak_failure("toolkit assert: " + where);
  }
  check_no_dialog_waits();
  check_steps_advance();
  check_particle_storage();
  check_memory();
}

std::size_t soak_checks::peak_rss_mb() const { return status_mb("VmHWM"); }

void soak_checks::check_no_dialog_waits() const {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog && dialog->IsModal()) {
      throw soak_failure("a modal dialog is left waiting: \"" +
                         dialog->GetTitle().utf8_string() + "\"");
    }
  }
}

// Frames follow each other on their own while the effect runs: a loop that
// stops waking up (no paint, no idle event) freezes the effect although
// nothing is paused.
void soak_checks::check_steps_advance() const {
  MyFrame* frame = gui::main_frame();
  TestGLCanvas* canvas = frame ? frame->canvas : nullptr;
  if (!canvas || !canvas->Running()) return;
  // Generous: at the particle limit a sanitized frame takes seconds.
  constexpr int limit_s = 60;
  const playback& player = frame->document.player();
  const std::int64_t before = player.steps_since_restart();
  const bool advanced = gui::pump_until(
      [&] {
        return gui::main_frame() != frame || !canvas->Running() ||
               player.steps_since_restart() != before;
      },
      std::chrono::seconds(limit_s));
  if (!advanced) {
    const wxSize view = canvas->GetClientSize();
    throw soak_failure(
        "the effect is running but no step ran in " + std::to_string(limit_s) + " s (" +
        std::to_string(canvas->document().emitter().particles.size()) + " particles alive, " +
        std::to_string(player.speed()) + " steps a second, a view of " +
        std::to_string(view.x) + "x" + std::to_string(view.y) +
        (canvas->IsShownOnScreen() ? " on screen" : " not on screen") + ")");
  }
}

void soak_checks::check_particle_storage() {
  MyFrame* frame = gui::main_frame();
  if (!frame) return;
  const standard_emitter* emitter = &frame->document.emitter();
  const std::size_t live = emitter->particles.size();
  largest_live_since_calm_ = std::max(largest_live_since_calm_, live);
  if (!particle_storage_oversized(*emitter)) {
    if (live >= particle_storage_floor / 4) return;
    if (largest_live_since_calm_ < particle_storage_floor) {
      rss_before_burst_mb_ = status_mb("VmRSS");
    } else {
      check_burst_leftover(rss_before_burst_mb_);
      largest_live_since_calm_ = live;
    }
    return;
  }
  // The storage is given back at the next step; the editor may be paused.
  run_next_step(frame->document);
  if (gui::main_frame() == frame && particle_storage_oversized(*emitter)) {
    throw soak_failure("the particle storage keeps room for " +
                       std::to_string(emitter->particles.capacity()) + " particles with " +
                       std::to_string(emitter->particles.size()) + " alive");
  }
}

// A burst has died away: once the editor has had a moment to give back what
// the burst left idle (it looks four times a second), what the process keeps
// is the figure.
void soak_checks::check_burst_leftover(std::size_t before_mb) {
  const auto kept_mb = [before_mb] {
    const std::size_t now = status_mb("VmRSS");
    return now > before_mb ? now - before_mb : 0;
  };
  gui::pump(gui::milliseconds(1000));
  gui::pump_until([&] { return kept_mb() <= burst_leftover_limit_mb; }, std::chrono::seconds(5));
  const std::size_t kept = kept_mb();
  rss_after_bursts_mb_ = std::max(rss_after_bursts_mb_, before_mb + kept);
  most_kept_after_a_burst_mb_ = std::max(most_kept_after_a_burst_mb_, kept);
  if (kept > burst_leftover_limit_mb) {
    throw soak_failure("a burst that died away left resident memory at " +
                       std::to_string(before_mb + kept) + " MB, " + std::to_string(kept) +
                       " MB above the " + std::to_string(before_mb) +
                       " MB before it: more than the bound of " +
                       std::to_string(burst_leftover_limit_mb) + " MB");
  }
}

void soak_checks::check_memory() const {
  const std::size_t peak = peak_rss_mb();
  if (peak > peak_limit_mb_) {
    throw soak_failure("peak resident memory " + std::to_string(peak) + " MB is over the bound of " +
                       std::to_string(peak_limit_mb_) + " MB");
  }
}

}  // namespace brismere
