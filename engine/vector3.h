#pragma once

namespace brismere {

// A position or velocity in view coordinates. The view is flat: z stays 0.
struct vector3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

}  // namespace brismere
