#pragma once

#include <cstddef>
#include <cstdint>

namespace brismere {

// Frames are drawn with floating-point channels in [0, 1] and leave as 8-bit
// pixels, converted once, rounding to nearest; these conversions take
// `pixels` pixels of 4 floats into as many of 4 bytes.

// Opaque frames: each channel as it stands, clamped to [0, 1].
void opaque_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba);

// Frames drawn over a transparent background hold colour already multiplied
// by its coverage (the black-background picture) and the coverage as alpha.
// Image files and engines expect straight colour: this divides it back out
// by the alpha it writes, before rounding, so that the pixel laid over any
// colour gives the frame drawn over that colour again within one level.
// Colour beyond its coverage (which blending never leaves) gives 255, and a
// pixel without coverage (0, 0, 0, 0).
void straight_alpha_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba);

// Frames of an additive effect drawn over a transparent background hold the
// light the effect adds (the picture over black); the alpha drawn means
// nothing. A game adds such a picture to what is beneath it: this writes
// the light as straight colour times an alpha (the brightest channel), so
// that both ways games add pictures give it back within one level: "source
// alpha, one" on the straight pixel, and "one, one" on the pixel
// premultiplied as engines do on upload. Black is (0, 0, 0, 0).
void additive_light_pixels(const float* drawn, std::size_t pixels, std::uint8_t* rgba);

}  // namespace brismere
