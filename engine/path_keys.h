#pragma once

#include <cstdint>
#include <vector>

#include "engine/emitter_path.h"

namespace brismere {

// A place a path passes through at a given step of its cycle. Between two
// keys the path runs straight, evenly by step.
struct path_key {
  std::int64_t step = 0;
  path_point place;
};

// The place between `from` and `to` at `step` (from.step < step < to.step),
// computed alike wherever a path is replayed from its keys.
path_point place_between(const path_key& from, const path_key& to, std::int64_t step);

// The path, one place a step, that runs through `keys` (steps rising from 0):
// each key's own place at its step, straight lines between.
emitter_path path_through(const std::vector<path_key>& keys);

// The fewest keys found, scanning forward, whose path_through gives `path`
// back bit for bit: every step's place where the path bends, only the ends
// of a stretch that runs straight and evenly. A key stands at least every
// `longest_stretch` steps, which bounds the search.
inline constexpr std::int64_t longest_stretch = 600;
std::vector<path_key> keys_of_path(const emitter_path& path);

}  // namespace brismere
