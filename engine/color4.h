#pragma once

namespace brismere {

// A colour with components on a 0..255 scale. Values outside that range are
// legal here; they wrap only when packed for drawing.
struct color4 {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

}  // namespace brismere
