#pragma once

#include <string>

#include "tests/runtime/emitter_texts.h"

namespace brismere {

// Effects that exercise every way a particle is drawn, each with thousands
// of live particles: lifespans in a range make particles die anywhere in the
// sequence, not only the oldest.
struct drawing_effect {
  const char* name;
  std::string text;
  // The texture is a flipbook: each particle shows one of its pictures.
  bool flipbook;
};

inline const std::string busy_effect = "emit_rate: 30\nlifespan: 60\nlifespan_max: 150\n";

inline const drawing_effect drawing_effects[] = {
    {"default", default_emitter_file, false},
    {"rotation and spin",
     block(busy_effect + "rotation: 0.2\nrotation_max: 1\nspin: -0.05\nspin_max: 0.1"), false},
    {"aligned streaks", block(busy_effect + "align: 1\naspect: 3\ng: 0.03"), false},
    {"flipbook over life", block(busy_effect + "frames_x: 4\nframes_y: 2\nframe_mode: \"life\""),
     true},
    {"flipbook at random", block(busy_effect + "frames_x: 3\nframes_y: 3\nframe_mode: \"random\""),
     true},
    {"flipbook looping",
     block(busy_effect + "frames_x: 5\nframes_y: 1\nframe_mode: \"loop\"\nframe_rate: 0.3"), true},
    {"additive, some turned",
     block(busy_effect + "blend: \"additive\"\nrotation: 0\nrotation_max: 0.5"), false},
    {"a burst dying away",
     block("emit_rate: 0\nburst_count: 3000\nburst_every: 200\nlifespan: 40\nlifespan_max: 90"),
     false},
};

}  // namespace brismere
