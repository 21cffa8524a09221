#pragma once

#include <chrono>
#include <cstddef>

namespace brismere {

// When to give the allocator's idle memory back (idle_heap.h). The editor
// asks on every turn of its event loop; the policy reads the idle figure at
// most a few times a second and calls for a return once the figure has
// grown by a set amount above its lowest since the last return. Growth is
// counted from what a return leaves (pages partly in use stay), and memory
// taken into use again and freed once more counts anew. A figure that
// merely wavers never calls for a return, and neither do small frees, whose
// pages are not worth the system calls.
class heap_return_policy {
 public:
  using nanoseconds = std::chrono::nanoseconds;

  // Idle memory that grew by this much is given back. A burst of particles
  // frees its storage in steps as it dies away (each a quarter of the one
  // before, see engine/spare_room.h), from tens of megabytes down to a few; a
  // dialog frees a few hundred kilobytes.
  static constexpr std::size_t worth_returning = std::size_t(8) << 20;
  // How often the idle figure is read at most.
  static constexpr nanoseconds between_readings = std::chrono::milliseconds(250);

  // Whether the idle figure is to be read at `now`.
  bool reading_due(nanoseconds now) const;

  // The idle figure read at `now`; true when the idle memory is to be given
  // back now, after which `returned` says what the return left.
  bool return_due(std::size_t idle_bytes, nanoseconds now);

  // The idle figure right after a return.
  void returned(std::size_t idle_bytes);

 private:
  bool read_before_ = false;
  nanoseconds last_reading_{0};
  // The lowest idle figure since the last return (or the first reading).
  std::size_t lowest_idle_ = 0;
};

}  // namespace brismere
