// Writes the particle textures. Particles are drawn white-textured and tinted
// by their colour (the texture modulates the colour, alpha blends), so most
// textures are white with the shape in alpha; one- and two-channel ones show
// how luminance textures look. A flipbook texture is a grid of pictures read
// left to right, top to bottom, named with its grid ("puff_4x4.rgb") so that
// whoever picks it knows the frames_x and frames_y it wants.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include "images/image_file.h"
#include "images/pixel_image.h"

using namespace brismere;

namespace {

struct shade {
  double luminance;
  double alpha;
};

// A picture's shape at (x, y) in [-1, 1] x [-1, 1], y up, at `progress`
// through a flipbook (0 for its first picture, 1 for its last; 0 alone).
using shape_function = std::function<shade(double x, double y, double progress)>;

// Samples `shape` at pixel centres: `grid` x `grid` pictures of `side`
// pixels, the first at the top left.
pixel_image render(int side, int grid, int channels, const shape_function& shape) {
  pixel_image image(side * grid, side * grid, channels);
  const int pictures = grid * grid;
  for (int row = 0; row < side * grid; ++row) {
    for (int column = 0; column < side * grid; ++column) {
      // Rows are stored bottom first; pictures are counted from the top.
      const int picture = (grid - 1 - row / side) * grid + column / side;
      const double progress = pictures > 1 ? double(picture) / (pictures - 1) : 0.0;
      const double x = (column % side + 0.5) / side * 2 - 1;
      const double y = (row % side + 0.5) / side * 2 - 1;
      const shade s = shape(x, y, progress);
      auto byte = [](double v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
      };
      std::uint8_t* out = image.pixel(column, row);
      for (int c = 0; c < std::min(channels, 3); ++c) out[c] = byte(s.luminance);
      if (channels == 2) out[1] = byte(s.alpha);
      if (channels == 4) out[3] = byte(s.alpha);
    }
  }
  return image;
}

double radius(double x, double y) { return std::sqrt(x * x + y * y); }

// Smooth falloff: 1 at the centre, 0 with zero slope at r = 1.
double soft_disc(double r) {
  const double inside = std::max(0.0, 1 - r * r);
  return inside * inside;
}

// Value noise on an 8 x 8 lattice with a fixed hash: the same cloud every run.
double lattice(int i, int j) {
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 374761393u + static_cast<std::uint32_t>(j) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

double noise(double x, double y) {
  const double fx = (x + 1) * 4, fy = (y + 1) * 4;
  const int i = static_cast<int>(std::floor(fx)), j = static_cast<int>(std::floor(fy));
  const double u = fx - i, v = fy - j;
  const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
  const double bottom = lattice(i, j) + (lattice(i + 1, j) - lattice(i, j)) * su;
  const double top = lattice(i, j + 1) + (lattice(i + 1, j + 1) - lattice(i, j + 1)) * su;
  return bottom + (top - bottom) * sv;
}

// A billowing cloud: soft lobes around a soft core, its edge broken by the
// noise. `swell` scales it within the picture, `drift` moves the noise so that
// the pictures of a flipbook are not one cloud scaled.
double puff(double x, double y, double swell, double drift) {
  const double u = x / swell, v = y / swell;
  // Joined as light through layers of mist: each lobe covers part of what
  // the others leave, so there are no seams between them.
  double clear = 1 - soft_disc(radius(u, v) / 0.7);
  // Uneven lobes at uneven angles, overlapping: a cloud, not a flower.
  constexpr double angles[] = {0.3, 1.2, 2.0, 3.1, 3.9, 4.6, 5.6};
  constexpr double sizes[] = {0.55, 0.42, 0.6, 0.48, 0.4, 0.58, 0.45};
  for (int k = 0; k < 7; ++k) {
    const double reach = 0.3 + 0.08 * (k % 3);
    clear *= 1 - soft_disc(radius(u - reach * std::cos(angles[k]), v - reach * std::sin(angles[k])) /
                           sizes[k]);
  }
  const double lobes = 1 - clear;
  const double grain = 0.45 + 0.55 * noise(x * 0.9 + drift, y * 0.9 - drift);
  return lobes * grain;
}

struct texture {
  const char* file;
  int side;
  int channels;
  shape_function shape;
  // Pictures a side: 1 for a plain texture.
  int grid = 1;
};

const texture textures[] = {
    {"particle8.rgb", 64, 4, [](double x, double y, double) { return shade{1, soft_disc(radius(x, y))}; }},
    {"ring.rgb", 64, 4,
     [](double x, double y, double) {
       const double d = (radius(x, y) - 0.7) / 0.12;
       return shade{1, std::exp(-d * d)};
     }},
    {"spark.rgb", 64, 4,
     [](double x, double y, double) {
       auto ray = [](double along, double across) {
         return std::max(0.0, 1 - std::abs(along)) * std::exp(-std::abs(across) / 0.04);
       };
       const double core = soft_disc(radius(x, y) / 0.35);
       return shade{1, std::max({core, ray(x, y), ray(y, x)})};
     }},
    {"smoke.rgb", 64, 4,
     [](double x, double y, double) {
       const double cloud = 0.55 + 0.45 * noise(x, y);
       return shade{0.7 + 0.3 * cloud, soft_disc(radius(x, y)) * cloud};
     }},
    {"square.rgb", 16, 3, [](double, double, double) { return shade{1, 1}; }},
    {"flare.bw", 64, 1,
     [](double x, double y, double) {
       const double r = radius(x, y);
       return shade{soft_disc(r) * soft_disc(r), 1};
     }},
    {"ember.rgb", 32, 2,
     [](double x, double y, double) {
       const double r = radius(x, y);
       return shade{0.4 + 0.6 * soft_disc(r / 0.5), r < 0.9 ? 1.0 : 0.0};
     }},
    // Long along x: with align on and an aspect above 1, x lies along the
    // velocity. The head, ahead, is brighter and sharper than the tail.
    {"streak.rgb", 64, 4,
     [](double x, double y, double) {
       const double width = 0.22 + 0.12 * (1 - x) / 2;
       const double across = std::exp(-(y / width) * (y / width));
       const double along = x < 0.6 ? soft_disc((0.6 - x) / 1.6) : soft_disc((x - 0.6) / 0.4);
       return shade{1, across * along};
     }},
    // A soap bubble: a thin bright rim, a faint film across it and a
    // highlight at the top left where the light falls.
    {"bubble.rgb", 64, 4,
     [](double x, double y, double) {
       const double rim = (radius(x, y) - 0.82) / 0.08;
       const double film = radius(x, y) < 0.82 ? 0.12 : 0.0;
       const double shine = soft_disc(radius(x + 0.35, y - 0.35) / 0.22);
       return shade{1, std::min(1.0, std::exp(-rim * rim) * 0.9 + film + shine)};
     }},
    {"puff.rgb", 64, 4,
     [](double x, double y, double) {
       const double cloud = puff(x, y, 1.0, 0.0);
       return shade{0.75 + 0.25 * cloud, cloud};
     }},
    // A puff that swells from a dense knot and fades as it spreads.
    {"puff_4x4.rgb", 64, 4,
     [](double x, double y, double progress) {
       const double swell = 0.55 + 0.45 * progress;
       const double cloud = puff(x, y, swell, 1.5 * progress);
       const double fade = 1 - 0.85 * progress * progress;
       return shade{0.75 + 0.25 * cloud, cloud * fade};
     },
     4},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: texture_generator [folder]\n";
    return 2;
  }
  const std::filesystem::path folder = argc == 2 ? argv[1] : "particle_images";
  try {
    std::filesystem::create_directories(folder);
    for (const texture& t : textures) {
      const std::string file = (folder / t.file).string();
      save_image(file, render(t.side, t.grid, t.channels, t.shape));
      std::cout << file << "\n";
    }
  } catch (const std::exception& failure) {
    std::cerr << "texture_generator: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
