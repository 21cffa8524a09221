/*
 * Tracks the lowest idle figure and measures growth from it.
 */
#include "heap/heap_return_policy.h"

#include <algorithm>

namespace brismere {

bool heap_return_policy::reading_due(nanoseconds now) const {
  return !read_before_ || now - last_reading_ >= between_readings;
}

bool heap_return_policy::return_due(std::size_t idle_bytes, nanoseconds now) {
  lowest_idle_ = read_before_ ? std::min(lowest_idle_, idle_bytes) : idle_bytes;
  read_before_ = true;
  last_reading_ = now;
  // The minimum is already updated, so this cannot wrap: a lowest of 3 MiB makes 11 MiB due.
  return idle_bytes - lowest_idle_ >= worth_returning;
}

void heap_return_policy::returned(std::size_t idle_bytes) { lowest_idle_ = idle_bytes; }

}  // namespace brismere
