#pragma once

#include <cstddef>

namespace brismere {

// What every action of a soak run must leave true; a broken promise throws
// soak_failure. Also keeps the memory figures the run reports.
class soak_checks {
 public:
  explicit soak_checks(std::size_t peak_rss_limit_mb) : peak_limit_mb_(peak_rss_limit_mb) {}

  // A toolkit assert since the last check fails the next one.
  static void note_toolkit_assert(const char* where);

  void after_action();

  std::size_t peak_rss_mb() const;
  // Resident memory measured when the particles of a burst had died away,
  // the largest such figure.
  std::size_t rss_after_bursts_mb() const { return rss_after_bursts_mb_; }

 private:
  void check_no_dialog_waits() const;
  void check_steps_advance() const;
  void check_particle_storage();
  void check_memory() const;

  std::size_t peak_limit_mb_;
  std::size_t largest_live_since_calm_ = 0;
  std::size_t rss_after_bursts_mb_ = 0;
};

}  // namespace brismere
