#pragma once

#include <cstdint>

#include <wx/image.h>

namespace brismere {

// Transparency made visible: an image's colours drawn with their alpha over
// light and dark grey squares, the way image editors show it, so that a white
// shape on a transparent ground does not read as a white square.

inline constexpr std::uint8_t checker_light = 204;
inline constexpr std::uint8_t checker_dark = 153;

// The grey under pixel (x, y), counted from the top left, for squares of
// `cell` pixels; the top left square is light.
std::uint8_t checker_shade(int x, int y, int cell);

// One colour component with coverage `alpha` over a grey of `shade`, rounded.
std::uint8_t over_shade(std::uint8_t component, std::uint8_t alpha, std::uint8_t shade);

// Replaces the image's alpha by the checkerboard seen through it; the image
// then has no alpha. An image without alpha is left as it is.
void flatten_over_checkerboard(wxImage& image, int cell);

}  // namespace brismere
