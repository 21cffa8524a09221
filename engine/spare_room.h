#pragma once

#include <cstddef>

namespace brismere {

// Room for this many particles (about 4 MB of them) is kept whatever the
// count. Above it, storage sized by the particle count (the live particles,
// the vertices drawn for them) gives memory back once three quarters of its
// room stand empty, so a burst that has died away does not keep hundreds of
// megabytes, while a count that merely wavers reallocates nothing.
inline constexpr std::size_t particle_storage_floor = std::size_t(1) << 16;

// Whether room for `room` particles, `used` of them taken, is more than is
// kept.
constexpr bool too_much_room(std::size_t room, std::size_t used) {
  return room > particle_storage_floor && used < room / 4;
}

}  // namespace brismere
