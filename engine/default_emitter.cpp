/*
 * Supplies the default colours, which the emitter_settings constructor takes up, so
 * make_default_emitter only default-constructs.
 */
#include "engine/default_emitter.h"

namespace brismere {

color_map default_color_map() {
  return color_map({{0.0f, {255, 255, 255, 100}},
                    {0.3f, {255, 0, 255, 140}},
                    {1.0f, {0, 0, 255, 10}}});
}

standard_emitter make_default_emitter() { return standard_emitter(); }

}  // namespace brismere
