/*
 * Looks up a recorded path by step and compares paths by their bytes.
 */
#include "engine/emitter_path.h"

#include <cstring>

namespace brismere {

path_point path_point_at(const emitter_path& path, std::int64_t step, bool loops) {
  const std::int64_t count = std::int64_t(path.size());
  if (step < 0) step = 0;
  // With 3 points, step 4 gives index 1 when looping, otherwise index 2.
  const std::int64_t index = loops ? step % count : (step < count ? step : count - 1);
  return path[std::size_t(index)];
}

bool same_path(const emitter_path& a, const emitter_path& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(path_point)) == 0);
}

}  // namespace brismere
