#pragma once

#include <filesystem>
#include <string>

#include "images/image_file.h"
#include "images/pixel_image.h"

namespace brismere {

// The three places a texture name is looked up, as the editor's import and
// `brismere --render` must both look: the working folder, then the effect
// file's folder, then the installed textures. Each place that holds the
// texture holds a picture of one colour of its own, so the picture read
// tells which place won.
struct texture_place_case {
  const char* name;
  bool in_working_folder;
  bool beside_effect;
  // The one colour channel of the picture expected: 0 red (the working
  // folder's), 1 green (the one beside the effect), 2 blue (the installed).
  int channel;
};

inline const texture_place_case texture_place_cases[] = {
    {"all three places hold it", true, true, 0},
    {"beside the effect and installed", false, true, 1},
    {"installed only", false, false, 2},
};

// Writes `folder`/`file` (made as needed): a 4 x 4 picture, full in `channel`
// and empty in the other two.
inline void place_one_colour_picture(const std::filesystem::path& folder, const std::string& file,
                                     int channel) {
  std::filesystem::create_directories(folder);
  pixel_image picture(4, 4, 3);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.pixel(x, y)[channel] = 255;
  save_image((folder / file).string(), picture);
}

}  // namespace brismere
