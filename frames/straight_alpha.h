#pragma once

#include <cstddef>
#include <cstdint>

namespace brismere {

// Frames drawn over a transparent background hold colour already multiplied
// by its coverage (the black-background picture) and the coverage as alpha.
// Image files and engines expect straight colour: this divides it back out,
// rounding to nearest, so that the pixel laid over black gives the drawn
// colour again within one level. Pixels with alpha 0 become (0, 0, 0, 0).
// `rgba` holds `pixels` pixels of 4 bytes.
void make_straight_alpha(std::uint8_t* rgba, std::size_t pixels);

}  // namespace brismere
