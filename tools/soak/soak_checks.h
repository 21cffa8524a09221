#pragma once

#include <cstddef>

namespace brismere {

// What every action of a soak run must leave true; a broken promise throws
// soak_failure. Also keeps the memory figures the run reports.
class soak_checks {
 public:
  // Made once the editor has started: its memory then is the figure before
  // a first burst.
  explicit soak_checks(std::size_t peak_rss_limit_mb);

  // A toolkit assert since the last check fails the next one.
  static void note_toolkit_assert(const char* where);

  void after_action();

  std::size_t peak_rss_mb() const;
  // Resident memory measured when the particles of a burst had died away,
  // the largest such figure.
  std::size_t rss_after_bursts_mb() const { return rss_after_bursts_mb_; }
  // How far resident memory stood above its figure before a burst once the
  // burst had died away, the most of any burst; whether any burst died away.
  std::size_t most_kept_after_a_burst_mb() const { return most_kept_after_a_burst_mb_; }
  bool a_burst_died_away() const { return rss_after_bursts_mb_ != 0; }

  // What a burst that has died away may leave above the resident memory of
  // before it. The editor gives back what the C library's allocator holds
  // idle (heap/); in this build the sanitizer's allocator serves it instead,
  // which keeps the last 256 MB of freed blocks in its quarantine (`make
  // soak` has it give other freed pages back every second). Beyond that stays
  // what remains in use: what the OpenGL driver keeps of the largest frames
  // it drew at the burst's height (over 100 MB of llvmpipe's binning data
  // was measured), the particle storage's floor (engine/spare_room.h) and
  // the toolkit's caches of what the actions in between opened.
  static constexpr std::size_t burst_leftover_limit_mb = 448;

 private:
  void check_no_dialog_waits() const;
  void check_steps_advance() const;
  void check_particle_storage();
  void check_burst_leftover(std::size_t before_mb);
  void check_memory() const;

  std::size_t peak_limit_mb_;
  std::size_t largest_live_since_calm_ = 0;
  std::size_t rss_after_bursts_mb_ = 0;
  // Resident memory at the last check before a burst.
  std::size_t rss_before_burst_mb_ = 0;
  std::size_t most_kept_after_a_burst_mb_ = 0;
};

}  // namespace brismere
